/*
 * Loads pictures and sheets in routines and keeps one shared record for each key. Request waits
 * for a free slot, notes the key in `loading_`, runs the packaged or the raw load, and stores the
 * record in `loaded_` if it got a texture. Requests for a key that is already loading wait for
 * that load and share its result. Fetch tries both forms of a raw file, and CutSheet turns a
 * sheet's XML and PNG into sprites.
 */
#include "frame/resources/res_manager.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/log.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "frame/resources/raw_fetch.h"

namespace tavi {
namespace {

/// Nothing when the text is no "TextureAtlas".
std::optional<SpriteMap> CutSheet(const std::string& xml, const TexturePtr& texture) {
  pugi::xml_document document;
  if (!document.load_string(xml.c_str()) || std::string_view(document.document_element().name()) != "TextureAtlas") {
    return std::nullopt;
  }
  SpriteMap sprites;
  for (const pugi::xml_node& element : document.document_element()) {
    if (element.type() != pugi::node_element) continue;
    std::string name = element.attribute("name").value();
    // "hero/run1" becomes "hero_run1", so frame names must be given with underscores.
    std::ranges::replace(name, '/', '_');
    const auto number = [&element](const char* attribute) { return element.attribute(attribute).as_float(); };
    // The sheet measures y from the top, the sprite's rect from the bottom. In a texture 256 high,
    // an element with y 10 and height 50 starts at 256 - 50 - 10 = 196.
    const Rect rect{number("x"), texture->Size().y - number("height") - number("y"), number("width"), number("height")};
    sprites[name] = Sprite::Create(texture, rect, {0.5f, 0.5f}, name);
  }
  return sprites;
}

}  // namespace

TAVI_COMPONENT(ResManager, Component) {
  TAVI_FIELDS(disposeAssetsOnSceneLoad, priorityLoadEncrypted, maxLoadingCount, debug);
}

void ResManager::Installed() {
  Scenes::OnUnloaded().Add(this, [this] {
    if (disposeAssetsOnSceneLoad) DisposeAll(false);
  });
}

void ResManager::LoadAsset(AssetPtr asset, Callback<AssetPtr> onLoaded) {
  Start(Request(std::move(asset), [onLoaded = std::move(onLoaded)](const AssetPtr& result) {
    if (result) onLoaded(result);
  }));
}

void ResManager::LoadGroup(Group group, Callback<Group> onLoaded, Callback<Group, float> onProgress) {
  if (group.empty()) return onLoaded(group);
  // The count is shared because each request holds its own copy of the lambda. Four records report
  // 0.25, 0.5, 0.75 and 1, and the last report comes before `onLoaded`.
  const auto finished = std::make_shared<std::size_t>(0);
  const auto countOne = [=](const AssetPtr&) {
    onProgress(group, static_cast<float>(++*finished) / static_cast<float>(group.size()));
    if (*finished == group.size()) onLoaded(group);
  };
  for (const AssetPtr& asset : group) Start(Request(asset, countOne));
}

ResManager::AssetPtr ResManager::GetAsset(std::string url, AssetPath path) const {
  const auto found = loaded_.find(Asset{.url = std::move(url), .path = path}.Key());
  return found == loaded_.end() ? nullptr : found->second;
}

void ResManager::DisposeAsset(std::string url, AssetPath path) {
  loaded_.erase(Asset{.url = std::move(url), .path = path}.Key());
}

void ResManager::DisposeAll(bool containCache) {
  // A stopped Request can no longer erase its key from `loading_`. Without the clearing below, a
  // later request for that key would wait forever.
  StopAllRoutines();
  loading_.clear();
  for (const auto& [key, asset] : std::exchange(loaded_, {})) {
    // The record is reset in place, so its other holders see the pictures go too. Its url, type
    // and path remain, and the other fields return to their defaults.
    if (containCache || !asset->cached) *asset = {asset->url, asset->type, asset->path};
  }
}

Routine ResManager::Request(AssetPtr asset, std::function<void(AssetPtr)> done) {
  // The type is not part of the key, so the first record loaded for a url also answers later
  // requests that ask for another type.
  const std::string key = asset->Key();
  // A key that is loaded or loading needs no slot. Any other waits while `maxLoadingCount` keys
  // are loading, so with 5 the sixth has to wait.
  co_await Until(
      [&] { return loaded_.contains(key) || loading_.contains(key) || std::ssize(loading_) < maxLoadingCount; });
  if (loading_.contains(key)) {
    while (loading_.contains(key)) co_await PhysicsStep();
  } else if (!loaded_.contains(key)) {
    loading_.insert(key);
    co_await (asset->path == AssetPath::Resources ? LoadPackaged(asset) : LoadRaw(asset));
    // Erased after a failure as well, which frees the slot and releases the requests waiting for
    // this key. They do not try again, but report null.
    loading_.erase(key);
    // A texture is the sign of success for all three types.
    if (asset->texture) {
      loaded_[key] = asset;
    } else if (debug) {
      Log::Info("ResManager>>>>> Load error :" + asset->url);
    }
  }
  // Looked up again because the stored record may come from another request than the one passed
  // in.
  done(GetAsset(asset->url, asset->path));
}

// The two loads leave the asset without a texture when they fail.

Routine ResManager::LoadPackaged(AssetPtr asset) {
  if (asset->type == AssetType::Sprites) {
    asset->sprites = SpriteLoader::LoadAllSprites(asset->url);
    if (!asset->sprites.empty()) asset->texture = asset->sprites.begin()->second->texture;
    co_return;
  }
  co_await NextFrame();
  if (asset->type == AssetType::Texture) {
    asset->texture = Texture::Find(asset->url);
  } else {
    asset->sprite = Sprite::Find(asset->url);
    if (asset->sprite) asset->texture = asset->sprite->texture;
  }
}

Routine ResManager::LoadRaw(AssetPtr asset) {
  // The routine's own AssetPtr keeps the record alive, so this reference stays valid across the
  // waits.
  const std::string& url = asset->url;
  std::optional<RawFile> file;
  co_await Fetch(url, &file);
  if (!file) co_return;

  if (asset->type != AssetType::Sprites) {
    asset->texture = file->Decode();
    if (!asset->texture) co_return;
    // "ui/hero.png" gives "hero.png". Without a slash, npos + 1 wraps to 0 and the whole url is
    // the name.
    asset->texture->name = url.substr(url.rfind('/') + 1);
    if (asset->type == AssetType::Sprite) asset->sprite = Sprite::Create(asset->texture);
    if (asset->type == AssetType::Texture) asset->texture->wrap = asset->warpMode;
    co_return;
  }

  const std::size_t ending = url.rfind(".xml");
  std::optional<RawFile> picture;
  // "ui/a.xml" is paired with "ui/a.png". A sheet url without ".xml" gets no picture and so fails.
  if (ending != std::string::npos) co_await Fetch(url.substr(0, ending) + ".png", &picture);
  const TexturePtr texture = picture ? picture->Decode() : nullptr;
  if (auto sprites = texture ? CutSheet(file->bytes, texture) : std::nullopt) {
    asset->texture = texture;
    asset->sprites = std::move(*sprites);
  }
}

Routine ResManager::Fetch(std::string url, std::optional<RawFile>* file) {
  // With `priorityLoadEncrypted` set, "a.png" is tried as "a.png.txt" and then as "a.png". When
  // both fail, `file` stays empty.
  for (const bool reversed : {priorityLoadEncrypted, !priorityLoadEncrypted}) {
    RawFetch fetch(rawAssetPath + url + (reversed ? ".txt" : ""));
    co_await fetch;
    if (fetch.Failed()) continue;
    *file = RawFile{std::string(fetch.Bytes()), reversed};
    co_return;
  }
}

}  // namespace tavi
