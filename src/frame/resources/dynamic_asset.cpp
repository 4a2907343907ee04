/*
 * Loads a picture or a sheet through ResManager and puts it on the node's image, sprite renderer
 * or material. LoadSprite asks for the current url, Adopt keeps the record that arrives, and
 * ShowSprite chooses what to draw from it. A new frame name repeats just the last step, with no
 * new load.
 */
#include "frame/resources/dynamic_asset.h"

#include <set>

#include "engine/core/world_local.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"

namespace tavi {

TAVI_COMPONENT(DynamicAsset, Component) {
  TAVI_FIELDS(autoLoad, cacheAsset, autoDisposeAsset, onInited, replaceMatTexture, material, nameId, restoreOnDisable,
              prevTex);
  type.Property<&Self::Url, &Self::SetUrl>("url");
  type.Property<&Self::FrameName, &Self::SetFrameName>("frameName");
}

void DynamicAsset::Init(std::vector<Ref<DynamicAsset>> assets, Callback<> onInited, Callback<float> onProgress) {
  ResManager::Group group;
  std::set<std::string> urls;
  for (const Ref<DynamicAsset> asset : assets) {
    // Components with the same url share one record in the group. Two with "a.png" and one with
    // "b.png" therefore report progress as 0.5 and 1.
    if (urls.insert(asset->url_).second) group.push_back(CreateAsset(asset->url_));
  }
  const auto showAll = [assets = std::move(assets), onInited = std::move(onInited)] {
    for (const Ref<DynamicAsset> asset : assets) {
      // A component may have been destroyed during the load, hence the check. Files that loaded
      // are answered from the manager's table inside this call, so their pictures are up before
      // the callback below.
      if (asset) asset->LoadSprite();
    }
    onInited();
  };
  const auto report = [onProgress = std::move(onProgress)](const ResManager::Group&, float share) {
    onProgress(share);
  };
  const Ref<ResManager> manager = ResManager::Instance();
  manager->LoadGroup(std::move(group), {manager, showAll}, {manager, report});
}

ResManager::AssetPtr DynamicAsset::CreateAsset(std::string url) {
  // The search starts at index 1, so "ui/a.xml" is a sheet but a url that is just ".xml" is not.
  const bool isSheet = url.find(".xml", 1) != std::string::npos;
  return std::make_shared<ResManager::Asset>(std::move(url),
                                             isSheet ? ResManager::AssetType::Sprites : ResManager::AssetType::Sprite);
}

SpritePtr DynamicAsset::transparentSprite() {
  static WorldLocal<SpritePtr> sprite;
  if (!*sprite) *sprite = Sprite::Create(Texture::FromPixels(Pixels(2, 2, {255, 255, 255, 0})), {0, 0});
  return *sprite;
}

void DynamicAsset::SetUrl(std::string url) {
  if (url == url_) return;
  url_ = std::move(url);
  if (created_) LoadSprite();
}

void DynamicAsset::SetFrameName(std::string frameName) {
  if (frameName == frameName_) return;
  frameName_ = std::move(frameName);
  if (!created_) return;
  // The record stays in asset_, so a later frame name can be shown without loading.
  if (frameName_.empty()) return RemoveSprite(false);
  ShowSprite();
}

void DynamicAsset::LoadSprite() {
  if (url_.empty()) return RemoveSprite(false);
  ResManager::Instance()->LoadAsset(CreateAsset(url_), {this, &DynamicAsset::Adopt});
}

void DynamicAsset::ShowSprite() {
  if (!asset_) return;
  if (!replaceMatTexture) {
    const auto frame = asset_->sprites.find(frameName_);
    // A plain picture has no entries in `sprites`, so its single sprite is used whatever the frame
    // name. A raw sheet has no single sprite, so an unknown name clears the display.
    Display(frame == asset_->sprites.end() ? asset_->sprite : frame->second);
  } else if (material && asset_->texture) {
    material->SetTexture(nameId, asset_->texture);
  }
}

void DynamicAsset::RemoveSprite(bool disposeAsset) {
  if (!replaceMatTexture) Display(nullptr);
  RestoreMaterial();
  // Dispose reaches the manager through Instance(), hence the check that one exists. The temporary
  // from std::exchange keeps the record alive until Dispose returns, though the manager drops its
  // own reference meanwhile.
  if (disposeAsset && asset_ && ResManager::IsInited()) std::exchange(asset_, nullptr)->Dispose();
}

void DynamicAsset::Created() {
  created_ = true;
  if (const Ref<Image> image = Get<Image>(); image && !image->GetSprite()) Display(nullptr);
}

void DynamicAsset::Begin() {
  if (autoLoad) LoadSprite();
}

void DynamicAsset::Destroyed() {
  // `cacheAsset` wins when both flags are set.
  if (autoDisposeAsset && !cacheAsset) RemoveSprite(true);
}

void DynamicAsset::Adopt(ResManager::AssetPtr loaded) {
  if (loaded->url != url_) return;  // Another picture has been asked for since.
  asset_ = std::move(loaded);
  // The flag sits on the shared record, so it holds for all components that use the same url.
  if (cacheAsset) asset_->cached = true;
  ShowSprite();
  onInited.Raise();
}

// When the node has both, the image takes the sprite and the renderer is left alone.
void DynamicAsset::Display(const SpritePtr& sprite) {
  // An image without a sprite would draw a white rectangle.
  if (const Ref<Image> image = Get<Image>()) return image->SetSprite(sprite ? sprite : transparentSprite());
  if (const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>()) renderer->sprite = sprite;
}

void DynamicAsset::RestoreMaterial() {
  if (replaceMatTexture && restoreOnDisable && material) material->SetTexture(nameId, prevTex);
}

}  // namespace tavi
