#pragma once

#include <string>
#include <vector>

#include "engine/graphics/mesh_renderer.h"
#include "engine/ui/graphic.h"
#include "frame/Bone2D/texture_frames.h"

/// The displays that a slot switches between. Their geometry is made when it is drawn, so any field may change at any
/// time. Their colour and sorting are those of Drawable.
namespace tavi::Bone2D {

/// What shows a frame of an atlas, apart from where it is drawn.
class Attachment {
 public:
  virtual ~Attachment() = default;

  /// Takes the frame's material too. Null is ignored.
  void SetFrame(FramePtr value);
  std::string FrameName() const { return frame ? frame->name : ""; }
  /// Looks in `textureFrames`, and then among the baked sprites.
  void SetFrameName(std::string name);

  /// In the node's units, brightened but not yet coloured. Empty without a frame.
  virtual Mesh BuildMesh() const = 0;

  FramePtr frame;
  std::shared_ptr<TextureFrames> textureFrames;
  float brightness = 0;  ///< At 1, the most, the colour is tripled.

 protected:
  Attachment(Drawable& drawable, float unit) : drawable_(drawable), unit_(unit) {}
  Color Brightened() const { return Color() * (1 + 2 * Clamp01(brightness)); }
  void DrawMesh(Brush& brush) const;

  Drawable& drawable_;
  const float unit_;
};

class QuadAttachment : public Attachment {
 public:
  Mesh BuildMesh() const override;

  Vec2 pivot;     ///< A fraction of the frame's size.
  Vec2 uvOffset;  ///< In hundredths of the atlas.

 protected:
  using Attachment::Attachment;
  void DrawQuad(Brush& brush) const;

 private:
  Rect Box() const;
  Vec2 UvAt(Vec2 point) const { return frame->UvAt(point) - uvOffset * 0.01f; }
};

/// One bone's share in a vertex.
struct BoneWeight {
  int boneIndex = 0;
  float weight = 1;
  TAVI_RECORD(boneIndex, weight)
};

/// Triangles that are bent by control nodes and by bones.
class MeshAttachment : public Attachment {
 public:
  Mesh BuildMesh() const override;
  /// Moves the controls back to `vertices`.
  void SetToPose();

  std::vector<Vec2> vertices;
  std::vector<Vec2> uvs;  ///< Within the frame.
  std::vector<Color> colors;
  std::vector<int> triangles;
  /// Vertex numbers round the outline. When given, the node gets a polygon collider along them.
  std::vector<int> edges;
  /// When given, one for each vertex: its local position is the vertex.
  std::vector<Ref<Node>> vertControlTrans;
  /// When given, a list for each vertex.
  std::vector<std::vector<BoneWeight>> weights;
  std::vector<Ref<Node>> bones;
  /// From the mesh to each bone at rest. When not given, they are taken as the mesh is created.
  std::vector<Affine> restMatrices;

 protected:
  using Attachment::Attachment;
  void Bind();

 private:
  Vec2 VertexAt(std::size_t index) const;
};

class SpriteFrame final : public Drawable, public QuadAttachment {
 public:
  SpriteFrame() : QuadAttachment(*this, 1 / kPixelsPerUnit) {}
  void Draw(Brush& brush) override { DrawQuad(brush); }
};

class UIFrame final : public Graphic, public QuadAttachment {
 public:
  UIFrame() : QuadAttachment(*this, 1) {}
  void Draw(Brush& brush) override { DrawQuad(brush); }
};

class SpriteMesh final : public Drawable, public MeshAttachment {
 public:
  SpriteMesh() : MeshAttachment(*this, 1 / kPixelsPerUnit) {}
  void Draw(Brush& brush) override { DrawMesh(brush); }

 protected:
  void Created() override { Bind(); }
};

class UIMesh final : public Graphic, public MeshAttachment {
 public:
  UIMesh() : MeshAttachment(*this, 1) {}
  void Draw(Brush& brush) override { DrawMesh(brush); }

 protected:
  void Created() override { Bind(); }
};

}  // namespace tavi::Bone2D
