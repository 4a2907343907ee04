/*
 * Keeps shaders told where a clipping window lies. A rectangle in the node's units is carried into
 * the world and written to the materials on the list, at the start and again in LateTick, so that
 * moves made in Tick still count for that frame. SpriteMask skips the later writes when
 * updateAlways is off.
 */
#include "tools/masks/clip_mask.h"

#include "engine/scene/describe.h"

namespace tavi {

TAVI_COMPONENT(ClipMask, Component) { TAVI_FIELDS(maskSize, maskMaterials); }

TAVI_COMPONENT(SpriteMask, ClipMask) {
  TAVI_FIELDS(updateAlways);
  TAVI_METHODS(UpdateClip);
}

TAVI_COMPONENT(SpriteTextureRectMask, ClipMask) {
  TAVI_FIELDS(maskTexture, textureSize, isTextureMask);
  TAVI_METHODS(Clip);
}

Vec4 ClipMask::WorldCorners(const Rect& rect) const {
  const Affine& toWorld = node()->ToWorld();
  return {toWorld.Point(rect.Min()), toWorld.Point(rect.Max())};
}

void ClipMask::Write(std::string_view property, Vec4 value) const {
  for (const MaterialPtr& material : maskMaterials) {
    if (material) material->SetVector(property, value);
  }
}

void SpriteMask::LateTick() {
  if (updateAlways) UpdateClip();
}

void SpriteTextureRectMask::Clip() {
  Write("_ClipRect", TexturePlace());
  Write("_ClipRectIsSized", Vec4(isTextureMask));
  Write("_ClipRect2", WorldCorners(maskSize));
  for (const MaterialPtr& material : maskMaterials) {
    if (material && maskTexture) material->SetTexture("_MaskTex", maskTexture);
  }
}

Vec4 SpriteTextureRectMask::TexturePlace() const {
  if (!isTextureMask) return WorldCorners(textureSize);
  const Vec2 scale = node()->WorldScale();
  // Origin and size: a unit rectangle at scale 2 on a node at (3, 0) gives (3, 0, 2, 2).
  return {textureSize.Min() * scale + Vec2(node()->Position()), textureSize.Size() * scale};
}

}  // namespace tavi
