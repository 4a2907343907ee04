#pragma once

#include <optional>

#include "engine/graphics/drawable.h"

namespace tavi {

/// Something on a canvas that fills its node's rectangle and can take hits there, however transparent it is.
class Graphic : public Drawable {
 public:
  /// The hit switch. Until it is set, a graphic is decoration that lets the pointer through, unless it is part of a
  /// control: its node or one above has a pointer handler, and no graphic on the way there is switched off.
  bool TakesHits() const;
  void SetTakesHits(bool takes) { hit = takes; }
  /// Where it takes hits, in its node's units.
  Rect HitRect() const;
  bool Covers(Vec2 worldPoint) const;

  std::optional<bool> hit;
  /// How far beyond its rectangle it takes hits, to each side and to top and bottom.
  Vec2 hitPadding;
  /// The least width and height of where it takes hits, before the padding: design pixels on the screen.
  float minHitSize = 0;

 protected:
  /// True for one that takes hits even where nothing handles them.
  virtual bool IsBarrier() const { return false; }
};

/// Takes hits and draws nothing: for a control that is a rig, or only a place in a picture.
class HitArea : public Graphic {
 public:
  void Draw(Brush&) override {}
};

}  // namespace tavi
