/*
 * Fills a screen's sprite and texture maps from a list of entries, and fetches single raw pictures
 * on request. Preload walks the list, and LoadInto sends each entry to the packaged or the raw
 * loader. The LoadSpriteAndReplace overloads share FetchFor and differ in how they put the texture
 * on their target.
 */
#include "frame/resources/preload.h"

#include "engine/core/log.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "frame/resources/raw_fetch.h"

namespace tavi {
namespace {

using AssetType = PreloadEntry::AssetType;

void LoadPackaged(const PreloadEntry& entry, SpriteMap& sprites, TextureMap& textures) {
  if (entry.type == AssetType::Sprite) {
    sprites[entry.path] = Sprite::Find(entry.path);
  } else if (entry.type == AssetType::Texture) {
    textures[entry.path] = Texture::Find(entry.path);
  } else {
    // Sprites "a" and "b" of "ui/icons" are stored as "ui/icons/a" and "ui/icons/b". The texture
    // is stored once under "ui/icons", because emplace leaves an existing key alone, and that key
    // is what LoadInto checks to skip a sheet it already has.
    for (const auto& [name, sprite] : SpriteLoader::LoadAllSprites(entry.path)) {
      sprites[entry.path + "/" + name] = sprite;
      textures.emplace(entry.path, sprite->texture);
    }
  }
}

void LoadRaw(const PreloadEntry& entry, SpriteMap& sprites, TextureMap& textures) {
  if (entry.type == AssetType::Sprites) return;
  // The constructor has read the file already, so the result can be used without awaiting it.
  const RawFetch fetch(rawAssetPath + entry.path);
  const TexturePtr texture = fetch.DecodeTexture();
  if (!texture) return Log::Warning(fetch.Failed() ? fetch.Error() : entry.path + " is not a picture");
  texture->wrap = entry.warpMode;
  textures[entry.path] = texture;
  if (entry.type == AssetType::Sprite) sprites[entry.path] = Sprite::Create(texture, entry.pivot);
}

/// Fetches a raw picture and, if `target` is still there by then, lets `show` put it on.
Routine FetchFor(std::string url, Owner target, std::function<void(TexturePtr)> show, Callback<TexturePtr> callback) {
  RawFetch fetch(rawAssetPath + url);
  co_await fetch;
  const TexturePtr texture = fetch.DecodeTexture();
  // LoadTexture passes an empty owner together with an empty function, and this check keeps that
  // function from being called. The callback gets the texture even when the target is gone.
  if (target) show(texture);
  callback(texture);
}

}  // namespace

void PreloadEntry::LoadInto(SpriteMap& sprites, TextureMap& textures) const {
  // A raw sprite also stores its texture, so a later Texture entry for that path is skipped. In
  // the opposite order the file is read again to make the sprite.
  if (type == AssetType::Sprite ? sprites.contains(path) : textures.contains(path)) return;
  (folder == AssetPath::Resources ? LoadPackaged : LoadRaw)(*this, sprites, textures);
}

Routine Preload(std::vector<PreloadEntry> entries, std::function<void(const PreloadEntry&)> load) {
  if (entries.empty()) co_return;
  co_await NextFrame();
  // All entries load within one step, with no wait between them.
  for (const PreloadEntry& entry : entries) load(entry);
  co_await Seconds(0.1f);
}

TAVI_COMPONENT(ImageOwner, Component) { TAVI_FIELDS(preLoadTextures); }

Routine ImageOwner::PreloadImages() {
  // The routine gets a copy of the list, so entries added after this call are not loaded by it.
  // The lambda holds `this`, so the routine must not outlive the component.
  return Preload(preLoadTextures, [this](const PreloadEntry& entry) { entry.LoadInto(loadedSprite, loadedTexture); });
}

Routine ImageOwner::LoadSpriteAndReplace(std::string url, Ref<SpriteRenderer> target, Callback<TexturePtr> callback) {
  const auto show = [target](TexturePtr texture) { target->sprite = Sprite::Create(std::move(texture)); };
  return FetchFor(std::move(url), target, show, std::move(callback));
}

Routine ImageOwner::LoadSpriteAndReplace(std::string url, Ref<Image> target, Callback<TexturePtr> callback) {
  const auto show = [target](const TexturePtr& texture) {
    target->SetSprite(Sprite::Create(texture));
    // After a failed fetch the image keeps its size.
    if (texture) target->SetNativeSize();
  };
  return FetchFor(std::move(url), target, show, std::move(callback));
}

Routine ImageOwner::LoadSpriteAndReplace(std::string url, Ref<RawImage> target, Callback<TexturePtr> callback) {
  const auto show = [target](TexturePtr texture) { target->texture = std::move(texture); };
  return FetchFor(std::move(url), target, show, std::move(callback));
}

Routine ImageOwner::LoadTexture(std::string url, Callback<TexturePtr> callback) {
  return FetchFor(std::move(url), {}, {}, std::move(callback));
}

}  // namespace tavi
