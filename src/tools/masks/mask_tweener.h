#pragma once

#include "engine/core/easing.h"
#include "engine/scene/event.h"
#include "tools/masks/clip_mask.h"

namespace tavi {

/// Takes a mask's window from where it is to `targetRect`.
class MaskTweener : public Component {
 public:
  void play() { play(tweenTime, Ease::Linear); }
  void play(float duration, Ease ease);

  Ref<ClipMask> mask;  ///< By default the one of its own kind beside it.
  Rect targetRect;
  float tweenTime = 1;
  float tweenDelay = 0;
  Event<> OnComplete;

 private:
  void Created() override;
  virtual Ref<ClipMask> MaskBeside() const = 0;
};

class SpriteMaskTweener final : public MaskTweener {
  Ref<ClipMask> MaskBeside() const override { return Get<SpriteMask>(); }
};

class SpriteTextureRectMaskTweener final : public MaskTweener {
  Ref<ClipMask> MaskBeside() const override { return Get<SpriteTextureRectMask>(); }
};

}  // namespace tavi
