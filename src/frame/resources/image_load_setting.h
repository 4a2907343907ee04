#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace tavi {
namespace Bone2D {
class Armature;
}

/// An authoring aid that makes a scene's armatures take their textures from the raw folder.
class ImageLoadSetting final : public Component {
 public:
  /// Lists the armatures under the scene's first Native2DLayerScaler.
  void StartSearch();
  /// Gives each of them a DynamicAsset for "Resources/<scene>/<texture>.png". Only `autoLoad` makes that load.
  void StartSet();

  bool autoLoad = false;
  bool searchArmature = false, startSet = false;  ///< Cleared by the two operations.
  std::vector<Ref<Bone2D::Armature>> armatures;

 private:
  void Begin() override { node()->name = "[ImageLoadSetting]"; }
  void Equip(const Bone2D::Armature& armature) const;
};

}  // namespace tavi
