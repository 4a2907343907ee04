#pragma once

#include <vector>

#include "engine/graphics/material.h"
#include "engine/scene/node.h"

namespace tavi {

/// A window that moves with its node. It draws nothing: it tells materials where it is, and their shaders clip.
class ClipMask : public Component {
 public:
  Rect maskSize{0, 0, 1, 1};  ///< In the node's own units.
  std::vector<MaterialPtr> maskMaterials;

 protected:
  /// The rectangle's least and greatest corner in the world, in that order however the node is turned.
  Vec4 WorldCorners(const Rect& rect) const;
  void Write(std::string_view property, Vec4 value) const;
};

/// Writes "_MaskClip", for tools/clip.frag.
class SpriteMask final : public ClipMask {
 public:
  void UpdateClip() { Write("_MaskClip", WorldCorners(maskSize)); }

  bool updateAlways = true;

 private:
  void Begin() override { UpdateClip(); }
  void LateTick() override;
};

/// Writes the window as "_ClipRect2" and the place of a mask picture as "_ClipRect", for tools/clip_texture.frag.
class SpriteTextureRectMask final : public ClipMask {
 public:
  void Clip();

  TexturePtr maskTexture;
  Rect textureSize{0, 0, 1, 1};
  /// "_ClipRect" is then an origin and a size that ignore the node's turn, and not two corners.
  bool isTextureMask = false;

 private:
  void Begin() override { Clip(); }
  void LateTick() override { Clip(); }
  Vec4 TexturePlace() const;
};

}  // namespace tavi
