/*
 * Turns a Sight into text that shows why a run may have come to a halt. Only what may be the way
 * on is listed, so that buttons such as home or sound do not bury it. Targets and hands are looked
 * up in the scene at the time of the call, so build the report before anything moves on.
 */
#include "playtest/stall_report.h"

#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "engine/ui/pointer.h"
#include "playtest/gestures.h"
#include "tools/drag/draggable.h"

namespace tavi::playtest {
namespace {

std::string Placed(Ref<Node> node) {
  const Vec2 point = Gestures::PointOf(node);
  return fmt::format("{} at ({:.0f}, {:.0f})", node->Path(), point.x, point.y);
}

// The more telling reasons come first, since PointsIn may be empty for those targets too. An empty
// result means that the target has a point on the screen.
std::string StateOf(const Collider& target) {
  if (!target.node()->IsActive()) return " is inactive";
  if (target.node()->ToWorld().Collapsed()) return " is at scale 0";
  return PointsIn(target).empty() ? " is off the screen" : "";
}

}  // namespace

std::string StallReport(const Sight& sight) {
  std::string report = "\n  scene: " + Scenes::ActiveName();
  if (const Ref<Node> top = Pointer::TopHit({kScreenWidth / 2, kScreenHeight / 2})) {
    report += "\n  on top: " + top->Path();
  }
  for (const Control& control : sight.controls) {
    if (control.role != Role::Play) continue;
    report += "\n  within reach: " + Placed(control.node);
    if (control.kind != Control::Kind::Tool) continue;
    for (const Ref<Collider> target : TargetsOf(*control.tool)) {
      report += "\n    its target " + Placed(target) + StateOf(*target);
    }
  }
  for (const auto& [node, cover] : sight.outOfReach) {
    // These entries carry no role, so it is worked out again from the picture.
    if (RoleOfButton(*node) != Role::Play) continue;
    report += "\n  out of reach: " + Placed(node) + (cover ? " is under " + cover->Path() : "");
  }
  for (const auto& hands : {sight.tapHands, sight.dragHands}) {
    for (const Ref<Node> hand : hands) report += "\n  hand: " + Placed(hand);
  }
  return report;
}

}  // namespace tavi::playtest
