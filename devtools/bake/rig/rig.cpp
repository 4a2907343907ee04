/*
 * Finds parts and displays by name, and turns a rig's page coordinates, y down, into the
 * parent-relative setup with y up. Setup goes through the parts in order, so that their numbers
 * stay the same in the RigData.
 */
#include "bake/rig/rig.h"

#include <algorithm>
#include <cmath>

namespace tavi::bake {
namespace {

constexpr Affine kFlipY{{1, 0}, {0, -1}};

void SetTurnAndScale(RigData::Part& part, const Affine& placement) {
  const Affine yUp = kFlipY * placement * kFlipY;
  const float height = glm::length(yUp.yAxis);
  part.rotation = Degrees(std::atan2(-yUp.yAxis.x, yUp.yAxis.y));
  // A mirrored placement has a negative determinant, which ends up in the x scale: flipping x
  // alone gives no rotation and a scale of (-1, 1).
  part.scale = {yUp.Determinant() / height, height};
}

}  // namespace

std::optional<int> RigPart::FindDisplay(const std::string& display) const {
  const auto found = std::ranges::find(displays, display, &Display::name);
  if (found != displays.end()) return static_cast<int>(found - displays.begin());
  return display == "none" ? std::optional(-1) : std::nullopt;
}

std::optional<int> Rig::FindPart(const std::string& part) const {
  const auto found = std::ranges::find(parts, part, &RigPart::name);
  if (found != parts.end()) return static_cast<int>(found - parts.begin());
  return part == "root" ? std::optional(-1) : std::nullopt;
}

// Relies on parents having lower numbers than their children, so the climb can stop once it
// reaches or passes `ancestor`. An ancestor of -1 holds every part.
bool Rig::IsWithin(int part, int ancestor) const {
  while (part > ancestor) part = parts[part].parent;
  return part == ancestor;
}

RigData Rig::Setup() const {
  RigData data;
  for (const RigPart& source : parts) {
    RigData::Part& part = data.parts.emplace_back(RigData::Part{.name = source.name, .parent = source.parent});
    const RigPart* parent = source.parent < 0 ? nullptr : &parts[source.parent];
    // The parent's pivot is first taken back through its placement, onto the page where this pivot
    // lies. With no placement, a parent at (10, 20) and a child at (13, 15) give (3, 5).
    part.position = kFlipY.Vector(source.pivot - (parent ? parent->placement.Inverse().Point(parent->pivot) : pivot));
    SetTurnAndScale(part, source.placement);
    if (source.displays.empty()) continue;
    for (const RigPart::Display& display : source.displays) part.displays.push_back({display.name, display.sprite});
    part.shown = source.shown;
    part.color.a = source.alpha;
    // Only bones pass their alpha down, as in Ingredients: a slot of 0.5 under a bone of 0.5 gets
    // 0.25.
    for (int above = source.parent; above >= 0; above = parts[above].parent) {
      if (parts[above].displays.empty()) part.color.a *= parts[above].alpha;
    }
  }
  return data;
}

}  // namespace tavi::bake
