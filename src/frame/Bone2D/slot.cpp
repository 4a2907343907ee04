/*
 * Applies a slot's blend mode to the drawables beneath it and can pin the slot to another node. A
 * mode set early is only stored, and Begin applies it; later changes take effect at once. The
 * pinning runs in LateTick through PoseUnder, so it overrides the animated pose.
 */
#include "frame/Bone2D/slot.h"

#include "engine/graphics/drawable.h"
#include "engine/scene/describe.h"
#include "frame/Bone2D/armature.h"
#include "frame/Bone2D/bone.h"

namespace tavi::Bone2D {
namespace {

Blend BlendOf(Slot::BlendMode mode, bool premultiplied) {
  using enum BlendFactor;
  switch (mode) {
    case Slot::BlendMode::Add:
      return premultiplied ? Blend{One, One} : Blend{SrcAlpha, DstAlpha};
    case Slot::BlendMode::Erase:
      // Nothing of the source is drawn; it only thins what lies beneath, so a source alpha of 0.25
      // leaves 0.75 of it.
      return {Zero, OneMinusSrcAlpha};
    case Slot::BlendMode::Multiply:
      return {DstColor, OneMinusSrcAlpha};
    case Slot::BlendMode::Screen:
      return premultiplied ? Blend{One, OneMinusSrcColor} : Blend{SrcAlpha, One};
    case Slot::BlendMode::Mask:
      return {Zero, SrcAlpha};
    case Slot::BlendMode::Below:
      return {OneMinusDstAlpha, DstAlpha};
    case Slot::BlendMode::None:
      return {One, Zero};
    default:
      return {SrcAlpha, OneMinusSrcAlpha};
  }
}

}  // namespace

TAVI_COMPONENT(Slot, RigSlot) {
  TAVI_FIELDS(inheritSlot);
  type.Property<&Self::GetBlendMode, &Self::SetBlendMode>("blendMode");
  type.Copied<&Self::armature>();
}

void Slot::SetBlendMode(BlendMode mode) {
  // Setting the mode it already has stops here, so the materials are not copied again for nothing.
  if (std::exchange(blendMode_, mode) != mode && begun_) ApplyBlendMode();
}

Ref<Armature> Slot::ChildArmature() const { return CurrentDisplay() ? CurrentDisplay()->Get<Armature>() : nullptr; }

void Slot::Begin() {
  begun_ = true;
  if (blendMode_ != BlendMode::Normal) ApplyBlendMode();
}

void Slot::LateTick() {
  if (!inheritSlot) return;
  const LocalPose pose = PoseUnder(*inheritSlot, *node()->Parent());
  // Only x and y follow the other node; z keeps the slot's own value.
  node()->SetLocalPosition({pose.position, node()->LocalPosition().z});
  node()->SetLocalAngles({0, 0, pose.rotation});
  node()->SetLocalScale({pose.scale, node()->LocalScale().z});
}

void Slot::ApplyBlendMode() {
  // A copy of a slot may have outlived its armature.
  const Blend blend = BlendOf(blendMode_, !armature || armature->PreMultiplyAlpha());
  for (const Ref<Drawable> drawable : AllInChildren<Drawable>(Search::All)) {
    if (blendMode_ == BlendMode::Normal) {
      // Normal drops the private copy and goes back to the atlas's shared material.
      drawable->material = armature ? armature->textureFrames->materials.front() : nullptr;
    } else {
      // The blend is set on a copy, since the material may be shared with drawables outside this
      // slot, which would change with it.
      drawable->material = std::make_shared<Material>(drawable->material ? *drawable->material : Material());
      drawable->material->SetBlend(blend.source, blend.destination);
    }
  }
}

}  // namespace tavi::Bone2D
