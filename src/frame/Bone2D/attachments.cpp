/*
 * Turns atlas frames and vertex data into textured triangles for quads and bendable meshes, each
 * in a scene and a canvas form. Names resolve to a frame that goes through SetFrame, and drawing
 * then builds the geometry afresh from the fields. A mesh with bone weights needs Bind, run at
 * creation, before its vertices can be computed, because that fills in the rest matrices.
 */
#include "frame/Bone2D/attachments.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"

namespace tavi::Bone2D {
namespace {

template <class Self>
void DescribeAttachment(Description<Self>& type) {
  type.template Copied<&Self::textureFrames>();
  type.template Copied<&Self::frame>();
  type.template Property<&Self::FrameName, &Self::SetFrameName>("frameName");
  type.template Field<&Self::brightness>("brightness");
}

template <class Self>
void DescribeQuad(Description<Self>& type) {
  DescribeAttachment(type);
  type.template Field<&Self::pivot>("pivot");
  type.template Field<&Self::uvOffset>("uvOffset");
}

template <class Self>
void DescribeMesh(Description<Self>& type) {
  DescribeAttachment(type);
  type.template Field<&Self::vertices>("vertices");
  type.template Field<&Self::uvs>("uvs");
  type.template Field<&Self::colors>("colors");
  type.template Field<&Self::triangles>("triangles");
  type.template Field<&Self::edges>("edges");
  type.template Field<&Self::vertControlTrans>("vertControlTrans");
  type.template Field<&Self::weights>("weights");
  type.template Field<&Self::bones>("bones");
  type.template Copied<&Self::restMatrices>();
}

}  // namespace

TAVI_COMPONENT(SpriteFrame, Drawable) { DescribeQuad(type); }
TAVI_COMPONENT(UIFrame, Graphic) { DescribeQuad(type); }
TAVI_COMPONENT(SpriteMesh, Drawable) { DescribeMesh(type); }
TAVI_COMPONENT(UIMesh, Graphic) { DescribeMesh(type); }

void Attachment::SetFrame(FramePtr value) {
  // Setting the present frame again changes nothing, so a material given to the drawable since
  // then stays.
  if (!value || value == frame) return;
  frame = std::move(value);
  drawable_.material = frame->material;
}

void Attachment::SetFrameName(std::string name) {
  if (name.empty() || name == FrameName()) return;
  if (const FramePtr known = textureFrames ? textureFrames->GetTextureFrame(name) : nullptr) return SetFrame(known);
  // The drawable's own material is passed along, because SetFrame overwrites it with the frame's.
  if (const SpritePtr sprite = Sprite::Find(name)) return SetFrame(TextureFrame::Of(*sprite, drawable_.material));
  Log::Warning(drawable_.Label() + ": there is no frame \"" + name + "\"");
}

void Attachment::DrawMesh(Brush& brush) const {
  if (!frame) return;
  const Mesh mesh = BuildMesh();
  brush.Triangles(frame->texture.get(), mesh.vertices, mesh.triangles);
}

Rect QuadAttachment::Box() const {
  // The pivot lies on the node's origin: a frame of 100 by 50 with pivot (0.5, 0.5) and no offset
  // runs from (-50, -25) to (50, 25), before unit_ scales it.
  const Vec2 corner = frame->FrameOffset() - frame->Size() * pivot;
  return Rect::Between(corner * unit_, (corner + frame->Size()) * unit_);
}

Mesh QuadAttachment::BuildMesh() const {
  if (!frame) return {};
  // The two triangles share the diagonal from corner 0 to corner 2, which relies on the corners
  // below going round the box in turn.
  Mesh mesh{.triangles = {0, 1, 2, 2, 3, 0}};
  const Rect box = Box();
  for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    mesh.vertices.push_back({box.Min() + box.Size() * corner, UvAt(corner), Brightened()});
  }
  return mesh;
}

void QuadAttachment::DrawQuad(Brush& brush) const {
  // Two opposite UV corners cannot describe a frame that lies turned in the atlas, so that one is
  // drawn as triangles with a UV at each corner.
  if (!frame || frame->isRotated) return DrawMesh(brush);
  brush.Quad(frame->texture.get(), Box(), Rect::Between(UvAt({0, 0}), UvAt({1, 1})), Brightened());
}

void MeshAttachment::Bind() {
  const Ref<Node> node = drawable_.node();
  // Starts after the matrices that were given and adds only the missing ones. They are taken from
  // where the bones stand now, so that must be their rest pose.
  for (std::size_t i = restMatrices.size(); i < bones.size(); ++i) {
    restMatrices.push_back(bones[i]->ToWorld().Inverse() * node->ToWorld());
  }
  if (edges.empty()) return;
  std::vector<Vec2>& outline = node->GetOrAdd<PolygonCollider>()->points;
  outline.clear();
  // The outline comes from the stored vertices, once, so later bending does not move it. A number
  // outside the list throws.
  for (const int vertex : edges) outline.push_back(vertices.at(vertex));
}

void MeshAttachment::SetToPose() {
  // The shorter list sets the limit, and a vertex without a control is passed over.
  for (std::size_t i = 0; i < std::min(vertices.size(), vertControlTrans.size()); ++i) {
    if (vertControlTrans[i]) vertControlTrans[i]->SetLocalPosition({vertices[i], 0});
  }
}

Vec2 MeshAttachment::VertexAt(std::size_t index) const {
  const bool controlled = index < vertControlTrans.size() && vertControlTrans[index];
  // A control replaces the stored vertex before the bones act, so both can bend the same point.
  const Vec2 point = controlled ? Vec2(vertControlTrans[index]->LocalPosition()) : vertices[index];
  if (index >= weights.size()) return point;
  Vec2 inWorld;
  for (const auto& [bone, weight] : weights[index]) {
    // The rest matrix takes the point into the bone's space, and the bone's present matrix brings
    // it out into the world. Nothing divides by the sum of the weights, so they have to add up to
    // 1, as 0.75 and 0.25 do.
    inWorld += (bones.at(bone)->ToWorld() * restMatrices.at(bone)).Point(point) * weight;
  }
  // The bones work in world space, while the mesh is wanted in the node's.
  return drawable_.node()->ToWorld().Inverse().Point(inWorld);
}

Mesh MeshAttachment::BuildMesh() const {
  if (!frame) return {};
  Mesh mesh{.triangles = triangles};
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    // The colours may be fewer than the vertices, and the rest take the default. The UVs may not:
    // a missing one throws.
    const Color own = i < colors.size() ? colors[i] : Color();
    mesh.vertices.push_back({VertexAt(i), frame->UvAt(uvs.at(i)), own * Brightened()});
  }
  return mesh;
}

}  // namespace tavi::Bone2D
