#pragma once

#include <string>
#include <vector>

#include "engine/scene/record.h"
#include "frame/resources/sprite_loader.h"

namespace tavi {

class RawImage;
class SpriteRenderer;

/// A picture that a page, a view or a popup loads before it starts, to be found later under its path.
struct PreloadEntry {
  enum class AssetPath { RawAssets, Resources };
  /// Sprites is all the sprites of a packaged drawing, each under "path/name".
  enum class AssetType { Sprite, Texture, Sprites };

  std::string path;
  AssetPath folder = AssetPath::RawAssets;
  AssetType type = AssetType::Sprite;
  bool cache = false;  ///< On a page: keep it for later scenes.
  // For a raw picture.
  Vec2 pivot{0.5f, 0.5f};
  Texture::Wrap warpMode = Texture::Wrap::Clamp;

  TAVI_RECORD(path, folder, type, cache, pivot, warpMode)

  /// Does nothing when the path is already there. A raw file that cannot be read logs a warning.
  void LoadInto(SpriteMap& sprites, TextureMap& textures) const;
};

/// Hands each entry to `load` and ends a moment later; at once, when there are none.
Routine Preload(std::vector<PreloadEntry> entries, std::function<void(const PreloadEntry&)> load);

/// A screen that holds pictures of its own, and lets go of them when it is destroyed.
class ImageOwner : public Component {
 public:
  std::vector<PreloadEntry> preLoadTextures;
  SpriteMap loadedSprite;
  TextureMap loadedTexture;

  // Routines that fetch a picture from the raw folder. When that fails, the target is left empty and the callback gets
  // no texture.
  static Routine LoadSpriteAndReplace(std::string url, Ref<SpriteRenderer> target, Callback<TexturePtr> callback = {});
  /// Also gives the image the picture's size.
  static Routine LoadSpriteAndReplace(std::string url, Ref<Image> target, Callback<TexturePtr> callback = {});
  static Routine LoadSpriteAndReplace(std::string url, Ref<RawImage> target, Callback<TexturePtr> callback = {});
  static Routine LoadTexture(std::string url, Callback<TexturePtr> callback);

 protected:
  Routine PreloadImages();
};

}  // namespace tavi
