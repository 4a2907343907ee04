/*
 * Slides a mask's window to targetRect by animating its corner and size as one Vec4, and raises
 * OnComplete at the end.
 */
#include "tools/masks/mask_tweener.h"

#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"

namespace tavi {
namespace {

Vec4 AsVector(const Rect& rect) { return {rect.Min(), rect.Size()}; }

}  // namespace

TAVI_COMPONENT(MaskTweener, Component) {
  TAVI_FIELDS(mask, targetRect, tweenTime, tweenDelay, OnComplete);
  type.Method<Overload<>(&Self::play)>("play");
}
TAVI_COMPONENT(SpriteMaskTweener, MaskTweener) {}
TAVI_COMPONENT(SpriteTextureRectMaskTweener, MaskTweener) {}

void MaskTweener::Created() {
  if (!mask) mask = MaskBeside();
}

void MaskTweener::play(float duration, Ease ease) {
  const auto get = [window = mask] { return AsVector(window->maskSize); };
  const auto set = [window = mask](Vec4 value) { window->maskSize = {value.x, value.y, value.z, value.w}; };
  // The mask owns the motion and the two functions hold the mask, so the slide does not hang on
  // this tweener; the closing event does.
  Animate(mask, get, set, AsVector(targetRect), duration).SetEase(ease).SetDelay(tweenDelay).OnComplete(this, [this] {
    OnComplete.Raise();
  });
}

}  // namespace tavi
