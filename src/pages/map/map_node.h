#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/node.h"

namespace tavi {

class ParticleSystem;
class SpriteRenderer;

/// One level on the map: a shell on the road, and the place beside it. Its collider covers both.
/// The node's name is one letter followed by the level's number.
class MapNode final : public Component {
 public:
  int Level() const;
  /// Where its effects play.
  Ref<Node> Anchor() const { return node()->Child(0); }
  /// Where the traveller stands.
  Ref<Node> StandPoint() const { return node()->Child(1); }

  void SetLook(SpritePtr look);
  /// The mist over its place lifts or falls in that many seconds. A node that is not open still takes touches, so
  /// that it can say so.
  void SetOpen(bool open, float seconds = 0);
  bool IsOpen() const { return open_; }
  /// Draws the child's eye, until the page ends.
  void Beckon();

  Ref<Node> place;
  Ref<SpriteRenderer> mist;  ///< The place's locked picture, over the open one.
  Ref<ParticleSystem> twinkle, ripples;

 private:
  bool open_ = false;
};

}  // namespace tavi
