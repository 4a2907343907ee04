/*
 * Prepares a scene's armatures to get their textures from raw files. StartSearch collects them and
 * StartSet puts a configured DynamicAsset on each, so the list must be filled before StartSet does
 * anything.
 */
#include "frame/resources/image_load_setting.h"

#include "engine/core/log.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "frame/Bone2D/armature.h"
#include "frame/resources/dynamic_asset.h"
#include "frame/util/placement.h"

namespace tavi {
namespace {

// The first material's own texture is preferred. Without one the first frame's texture is taken,
// and the result is null when there are no frames either.
TexturePtr MainTexture(const Bone2D::TextureFrames& atlas) {
  const TexturePtr own = atlas.materials.front()->GetTexture("_Image");
  return own || atlas.frames.empty() ? own : atlas.frames.front()->texture;
}

}  // namespace

TAVI_COMPONENT(ImageLoadSetting, Component) {
  TAVI_FIELDS(autoLoad, searchArmature, startSet, armatures);
  TAVI_METHODS(StartSearch, StartSet);
}

void ImageLoadSetting::StartSearch() {
  searchArmature = false;
  if (const auto layer = Node::Root().InChildren<Native2DLayerScaler>()) {
    armatures = layer->AllInChildren<Bone2D::Armature>();
  }
}

void ImageLoadSetting::StartSet() {
  if (armatures.empty()) return;
  startSet = false;
  for (const Ref<Bone2D::Armature> armature : armatures) Equip(*armature);
}

void ImageLoadSetting::Equip(const Bone2D::Armature& armature) const {
  const Bone2D::TextureFrames& atlas = *armature.textureFrames;
  // A DynamicAsset drives a single material, so an armature with two or more is logged and
  // skipped.
  if (atlas.materials.size() > 1) {
    return Log::Info("动画: " + armature.node()->name + " 的material大于2，跳过，请重新导出动画！");
  }
  const TexturePtr texture = MainTexture(atlas);
  if (!texture) return;
  const bool named = texture->name.find(".png") != std::string::npos;

  // Removing an earlier component at once lets the operation be repeated without leaving two on
  // the node.
  DestroyComponentNow(armature.Get<DynamicAsset>());
  // It is filled in before it is attached, because a live one would load its url at once.
  auto asset = std::make_unique<DynamicAsset>();
  asset->replaceMatTexture = true;
  asset->material = atlas.materials.front();
  // In a scene "Main", a texture named "hero" or "hero.png" gives "Resources/Main/hero.png" either
  // way.
  asset->SetUrl("Resources/" + Scenes::ActiveName() + "/" + texture->name + (named ? "" : ".png"));
  asset->autoLoad = autoLoad;
  armature.node()->Attach(std::move(asset));
}

}  // namespace tavi
