/*
 * Rebuilds the merged meshes at each LateTick from the armature on the same node. Merge walks the
 * sorted slots and goes down into nested armatures, Append brings each attachment into this node's
 * space, and MeshFor picks the mesh that it joins. The renderers are kept from frame to frame, and
 * used_ counts those that the present frame has filled.
 */
#include "frame/Bone2D/armature_mesh.h"

#include "engine/scene/describe.h"
#include "frame/Bone2D/armature.h"
#include "frame/Bone2D/attachments.h"

namespace tavi::Bone2D {

TAVI_COMPONENT(ArmatureMesh, Component) {}

void ArmatureMesh::LateTick() {
  // Clears the renderers beyond this frame's need too, or they would go on showing old triangles.
  for (const Ref<MeshRenderer> subMesh : subMeshes_) subMesh->mesh = {};
  used_ = 0;
  Merge(*Get<Armature>());
}

void ArmatureMesh::Merge(const Armature& armature) {
  for (const Ref<RigSlot> slot : armature.SortedSlots()) {
    const Ref<Node> display = slot->CurrentDisplay();
    if (!display || !display->IsActive()) continue;
    if (const Ref<Armature> nested = display->Get<Armature>()) Merge(*nested);
    const Ref<Drawable> drawable = display->Get<Drawable>();
    if (const auto* attachment = dynamic_cast<const Attachment*>(drawable.Get()); attachment && attachment->frame) {
      Append(*attachment, *drawable);
      // Otherwise it would be drawn twice. The test above asks the node, not the drawable, so the
      // attachment is still merged in the next frame.
      drawable->SetEnabled(false);
    }
  }
}

void ArmatureMesh::Append(const Attachment& attachment, const Drawable& drawable) {
  Mesh& merged = MeshFor(attachment.frame->texture, drawable.material);
  const Mesh own = attachment.BuildMesh();
  const Affine toArmature = node()->ToWorld().Inverse() * drawable.node()->ToWorld();
  // The triangles go in before the vertices, while the vertex count is still the offset: after 4
  // vertices, index 2 becomes 6.
  for (const int index : own.triangles) merged.triangles.push_back(index + static_cast<int>(merged.vertices.size()));
  for (const Vertex& vertex : own.vertices) {
    merged.vertices.push_back({toArmature.Point(vertex.position), vertex.uv, vertex.color * drawable.color});
  }
}

Mesh& ArmatureMesh::MeshFor(const TexturePtr& texture, const MaterialPtr& material) {
  // Only the latest run is compared. Textures A, B, A make three meshes, because joining the two
  // A's would change what lies over what.
  if (used_ == 0 || subMeshes_[used_ - 1]->texture != texture || subMeshes_[used_ - 1]->material != material) {
    if (used_++ == subMeshes_.size()) subMeshes_.push_back(node()->Add<MeshRenderer>());
    subMeshes_[used_ - 1]->texture = texture;
    subMeshes_[used_ - 1]->material = material;
  }
  return subMeshes_[used_ - 1]->mesh;
}

}  // namespace tavi::Bone2D
