#pragma once

#include <vector>

#include "engine/graphics/mesh_renderer.h"

namespace tavi::Bone2D {

class Armature;
class Attachment;

/// Draws the frames and meshes of the armature on its node, nested armatures included, in their stead: one mesh for
/// each run of them that shares a texture and a material.
class ArmatureMesh final : public Component {
 public:
  const std::vector<Ref<MeshRenderer>>& SubMeshes() const { return subMeshes_; }

 protected:
  void LateTick() override;

 private:
  void Merge(const Armature& armature);
  void Append(const Attachment& attachment, const Drawable& drawable);
  Mesh& MeshFor(const TexturePtr& texture, const MaterialPtr& material);

  std::vector<Ref<MeshRenderer>> subMeshes_;
  std::size_t used_ = 0;
};

}  // namespace tavi::Bone2D
