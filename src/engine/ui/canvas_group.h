#pragma once

#include "engine/graphics/drawable.h"
#include "engine/ui/pointer_event.h"

namespace tavi {

/// Fades its node and everything under it, and can take them all out of the pointer's way.
class CanvasGroup : public DrawModifier, public HitFilter {
 public:
  void Modify(DrawEffects& effects) const override { effects.alpha *= Clamp01(alpha); }
  bool AcceptsPointerAt(Vec2) const override { return hit; }

  float alpha = 1;
  bool hit = true;
};

}  // namespace tavi
