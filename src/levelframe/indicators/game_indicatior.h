#pragma once

#include "engine/scene/node.h"
#include "tools/tool_topics.h"

namespace tavi {

class Particle2DCanvas;
class ParticleSystem;

/// The root of the hint that asks for a tap.
class TapIndicator final : public Component {
 public:
  Ref<Node> area, finger;
};

/// Shows gesture hints and small effects at world points when a message asks for them. Each is made from its template
/// under this node at its first use, unless the scene gives one.
class GameIndicatior final : public Component {
 public:
  static constexpr Topic<Vec3> EVENT_SHOW_TAP{"EVENT_SHOW_TAP"};
  static constexpr Topic<> EVENT_HIDE_TAP{"EVENT_HIDE_TAP"};
  static constexpr auto EVENT_SHOW_LEAN = kShowLean;
  static constexpr auto EVENT_HIDE_LEAN = kHideLean;
  static constexpr Topic<Vec3> EVENT_SHOW_STAR{"EVENT_SHOW_STAR"};
  static constexpr Topic<Vec3> EVENT_SHOW_EAT_PARTICLE{"EVENT_SHOW_EAT_PARTICLE"};

  void ShowTap(Vec3 position);
  void HideTap();
  /// A device that rocks to show which way to tilt it.
  void ShowLean(Vec3 position, bool directionRight);
  void HideLean();

  Ref<Node> tapIndicator, leanIndicator;
  Ref<Particle2DCanvas> starParticle;
  Ref<ParticleSystem> eatParticle;

 private:
  void Enabled() override;
  void Disabled() override;

  void ShowStar(Vec3 position);
  void ShowEatParticle(Vec3 position);
  Ref<Node> Place(Ref<Node> visual, std::string_view templateName, Vec3 position) const;
};

}  // namespace tavi
