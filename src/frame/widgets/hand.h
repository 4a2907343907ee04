#pragma once

#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/node.h"

namespace tavi {

/// How a hint swings to and fro.
struct Swing {
  float during = 0.5f;  ///< One way.
  int legs = kForever;  ///< It hides after the last.
  Ease ease = Ease::OutSine;
  float pause = 0;  ///< At the far end, coming and going.
};

/// On a hand that shows a way of more than two points, those points, for whoever reads the hands (such as playtest).
class HandPath final : public Component {
 public:
  std::vector<Vec3> points;
};

/// Keeps a hand on the screen wherever it goes: near the right or the bottom edge it turns about its fingertip, and
/// back again as it leaves.
class HandTurn final : public Component {
 protected:
  void LateTick() override;
};

/// What the hinting hands do, on a canvas or in the world. Each gesture brings the hand to the front and replaces its
/// last one. Points are in the world. Without a hand, nothing happens. A hand that would hang off the right or the
/// bottom edge turns about its fingertip to lie on the screen, only while it is there.
namespace Hand {

inline constexpr float kDragTime = 0.5f;

/// Glides from one point to the other and fades, over and over.
void ShowDrag(Ref<Node> hand, Vec3 start, Vec3 end, float during = kDragTime);
/// The same along a way of points, each leg in `during`, with a moment's rest at every corner.
void ShowPath(Ref<Node> hand, std::vector<Vec3> points, float during = kDragTime);
void ShowSwing(Ref<Node> hand, Vec3 start, Vec3 end, Swing swing = {});
/// From `start` to a round about `middle`, `across` wide and high, and twice round it smoothly in `lap` each time: a
/// stir, not a drag. Its way is the points of the round, as ShowPath's.
void ShowStir(Ref<Node> hand, Vec3 start, Vec3 middle, Vec2 across, float lap);
/// For a hand that taps by itself.
void ShowAt(Ref<Node> hand, Vec3 point);
/// For one that does not: it swells and shrinks.
void ShowPulse(Ref<Node> hand, Vec3 point);
void Hide(Ref<Node> hand);

}  // namespace Hand
}  // namespace tavi
