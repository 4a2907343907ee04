#include "frame/pages/base_page_manager.h"

#include "engine/scene/describe.h"
#include "frame/audio/audio_manager.h"
#include "frame/resources/dynamic_asset.h"

namespace tavi {

TAVI_COMPONENT(BasePageManager, Component) { TAVI_FIELDS(bgMusic, preLoadTextures, dynamicAssets); }

void BasePageManager::DestroyLoaded() {
  loadedSprite->clear();
  loadedTexture->clear();
}

void BasePageManager::DestroyCached() {
  cachedSprite->clear();
  cachedTexture->clear();
}

void BasePageManager::StartPreLoad() {
  Start(PreloadTextures());
  if (dynamicAssets.empty() || !dynamicAssets.front()->node()->IsActiveSelf()) return DynamicAssetPreloadComplete();
  DynamicAsset::Init(dynamicAssets, {this, &BasePageManager::DynamicAssetPreloadComplete});
}

void BasePageManager::AddPreloadAssets(const std::vector<Asset>& assets) {
  preLoadTextures.insert(preLoadTextures.begin(), assets.begin(), assets.end());
}

void BasePageManager::LoadEntry(const Asset& entry) {
  entry.LoadInto(entry.cache ? *cachedSprite : *loadedSprite, entry.cache ? *cachedTexture : *loadedTexture);
}

Routine BasePageManager::PreloadTextures() {
  co_await Preload(preLoadTextures, LoadEntry);
  TexturePreloadComplete();
}

void BasePageManager::TexturePreloadComplete() {
  texturesLoaded_ = true;
  if (dynamicAssetsLoaded_) PreLoadComplete();
}

void BasePageManager::DynamicAssetPreloadComplete() {
  dynamicAssetsLoaded_ = true;
  if (texturesLoaded_) PreLoadComplete();
}

void BasePageManager::PreLoadComplete() {
  preLoaded_ = true;
  AudioManager::Instance()->PlayBgMusic(bgMusic, true);
}

}  // namespace tavi
