#pragma once

#include <string>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/scene/event.h"
#include "frame/resources/res_manager.h"

namespace tavi {

/// Shows a picture of the raw folder on its node's image or sprite renderer, or as a material's texture.
class DynamicAsset : public Component {
 public:
  /// Loads the components' files as one group, shows them, and then calls back.
  static void Init(std::vector<Ref<DynamicAsset>> assets, Callback<> onInited, Callback<float> onProgress = {});
  /// A url with ".xml" in it is a sheet.
  static ResManager::AssetPtr CreateAsset(std::string url);
  static SpritePtr transparentSprite();

  const std::string& Url() const { return url_; }
  /// Loads the new picture. Before the Created step it only notes the url, as does SetFrameName.
  void SetUrl(std::string url);
  const std::string& FrameName() const { return frameName_; }
  /// Which sprite of a sheet to show.
  void SetFrameName(std::string frameName);
  const ResManager::AssetPtr& asset() const { return asset_; }

  virtual void LoadSprite();
  virtual void ShowSprite();
  virtual void RemoveSprite(bool disposeAsset);

  bool autoLoad = false;
  bool cacheAsset = false;
  bool autoDisposeAsset = false;
  Event<> onInited;

  bool replaceMatTexture = false;
  MaterialPtr material;
  std::string nameId = "_Image";
  bool restoreOnDisable = false;
  TexturePtr prevTex;

 protected:
  void Created() override;
  void Begin() override;
  void Disabled() override { RestoreMaterial(); }
  void Destroyed() override;

 private:
  void Adopt(ResManager::AssetPtr loaded);
  void Display(const SpritePtr& sprite);
  void RestoreMaterial();

  std::string url_;
  std::string frameName_;
  ResManager::AssetPtr asset_;
  bool created_ = false;
};

}  // namespace tavi
