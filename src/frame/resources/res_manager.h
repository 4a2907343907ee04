#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/singleton.h"
#include "frame/resources/sprite_loader.h"

namespace tavi {

/// Loads pictures and sprite sheets by key, a few at a time and each once in a scene.
class ResManager final : public Singleton<ResManager> {
 public:
  /// Sprites is a sheet: in the raw folder, a "TextureAtlas" XML beside its PNG.
  enum class AssetType { Sprite, Texture, Sprites };
  enum class AssetPath { RawAssets, Resources };

  struct Asset {
    std::string url;
    AssetType type = AssetType::Sprite;
    AssetPath path = AssetPath::RawAssets;
    bool cached = false;  ///< Keeps its pictures through DisposeAll(false).
    Texture::Wrap warpMode = Texture::Wrap::Clamp;

    TexturePtr texture;
    SpritePtr sprite;
    SpriteMap sprites;

    std::string pathName() const { return path == AssetPath::Resources ? "Resources" : "RawAssets"; }
    std::string Key() const { return pathName() + url; }
    void Dispose() const { Instance()->DisposeAsset(url, path); }
  };
  using AssetPtr = std::shared_ptr<Asset>;
  using Group = std::vector<AssetPtr>;

  static bool IsInited() { return static_cast<bool>(Existing()); }
  static std::string ReverseBytes(std::string_view bytes) { return {bytes.rbegin(), bytes.rend()}; }

  /// Calls back with the record kept under the asset's key, inside the call when that is loaded already. A load that
  /// fails is logged and never calls back.
  void LoadAsset(AssetPtr asset, Callback<AssetPtr> onLoaded);
  /// A record that fails counts as finished here.
  void LoadGroup(Group group, Callback<Group> onLoaded, Callback<Group, float> onProgress = {});
  /// Null when it is not loaded.
  AssetPtr GetAsset(std::string url, AssetPath path) const;

  /// Forgets a record. Whoever still holds it, or shows its picture, keeps that.
  void DisposeAsset(std::string url, AssetPath path);
  void DisposeAsset(const AssetPtr& asset) { DisposeAsset(asset->url, asset->path); }
  /// Ends all loading without a callback, forgets every record, and empties those that are not to be kept.
  void DisposeAll(bool containCache);

  bool disposeAssetsOnSceneLoad = true;
  /// Try a raw file's ".txt" form, which holds a picture's bytes in reverse, before the plain one.
  bool priorityLoadEncrypted = true;
  int maxLoadingCount = 5;
  bool debug = true;

 private:
  struct RawFile {
    std::string bytes;
    bool reversed = false;
    TexturePtr Decode() const { return Texture::Decode(reversed ? ReverseBytes(bytes) : bytes); }
  };

  void Installed() override;

  /// `done` gets null after a failure.
  Routine Request(AssetPtr asset, std::function<void(AssetPtr)> done);
  Routine LoadPackaged(AssetPtr asset);
  Routine LoadRaw(AssetPtr asset);
  Routine Fetch(std::string url, std::optional<RawFile>* file);

  std::map<std::string, AssetPtr> loaded_;
  std::set<std::string> loading_;
};

}  // namespace tavi
