#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/world_local.h"
#include "frame/resources/preload.h"

namespace tavi {

class DynamicAsset;

/// Preloads a page's pictures and starts its music.
class BasePageManager : public Component {
 public:
  using Asset = PreloadEntry;

  /// The present page's preloads.
  static inline WorldLocal<SpriteMap> loadedSprite;
  static inline WorldLocal<TextureMap> loadedTexture;
  /// Those marked `cache`, which outlast their page.
  static inline WorldLocal<SpriteMap> cachedSprite;
  static inline WorldLocal<TextureMap> cachedTexture;
  /// Values handed from one scene to the next. Whoever reads one removes it.
  static inline WorldLocal<std::map<std::string, std::any>> sharedData;

  /// These let go of the pictures; one that is still shown somewhere lives on there.
  static void DestroyLoaded();
  static void DestroyCached();

  virtual void StartPreLoad();
  bool preLoaded() const { return preLoaded_; }
  /// Puts these ahead of the page's own entries.
  void AddPreloadAssets(const std::vector<Asset>& assets);

  AudioClip bgMusic;
  std::vector<Asset> preLoadTextures;
  std::vector<Ref<DynamicAsset>> dynamicAssets;

 protected:
  static void LoadEntry(const Asset& entry);

  virtual void TexturePreloadComplete();
  virtual void DynamicAssetPreloadComplete();
  /// Once both preloads are through.
  virtual void PreLoadComplete();
  /// A hook for a page that wants to show what it has preloaded.
  virtual void displayPreLoadTextures() {}
  void Destroyed() override { DestroyLoaded(); }

 private:
  Routine PreloadTextures();

  bool texturesLoaded_ = false;
  bool dynamicAssetsLoaded_ = false;
  bool preLoaded_ = false;
};

}  // namespace tavi
