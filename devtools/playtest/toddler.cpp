/*
 * Plays like a small child between the player's own moves: it pokes, drops tools half way, scrubs
 * and wanders off. Act picks one whim at a time from the Sight it is given and carries it out
 * through the Stage. Pokes and smears first pass Affords, which keeps to the stage's forbidden
 * points and to a budget of presses that lead away.
 */
#include "playtest/toddler.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/pointer.h"
#include "tools/drag/draggable.h"

namespace tavi::playtest {
namespace {

bool IsTool(const Control& control) { return control.kind == Control::Kind::Tool; }

bool IsHarmless(const Control& control) {
  return control.role == Role::Play || control.role == Role::Locked || control.role == Role::Dismiss;
}

bool Spend(int& left) {
  if (left <= 0) return false;
  --left;
  return true;
}

}  // namespace

bool Toddler::Act(const Sight& sight, float secondsWithoutNews) {
  // False leaves the turn to the caller. After 15 seconds without news it is always false, so that
  // mischief cannot hold up a run that is stuck.
  if (secondsWithoutNews > 15 || !OneIn(3)) return false;
  // Set before any gesture, because Affords reads it: later than 4 seconds after the last news,
  // even a chance poke may not leave or give up.
  mayDetour_ = secondsWithoutNews < 4;
  if (mayDetour_ && Detour(sight)) return true;

  const Control* control = AnyOf(sight, IsHarmless);
  const Control* tool = AnyOf(sight, IsTool);
  // A whim that lacks what it needs falls through to a later branch. A 3 without a tool pokes a
  // control, or waits for a tool if there is no control either; a 7 with a tool but no harmless
  // control pokes anywhere.
  const int whim = random_.Range(0, 20);
  if (whim < 5 && tool) {
    OneIn(3) ? Scrub(*tool) : DropHalfWay(*tool);
  } else if (whim < 10 && control) {
    Poke(control->point, control->node->Path(), OneIn(3) ? random_.Range(5, 25) : 2);
  } else if (whim < 13 && !tool) {
    GrabTheNextTool();
  } else if (whim < 17) {
    const Vec2 point = Anywhere();
    Poke(point, fmt::format("({:.0f}, {:.0f})", point.x, point.y), random_.Range(1, 3));
  } else if (whim < 19) {
    Smear();
  } else {
    stage_.Announce("mash: back key");
    stage_.PressBack();
  }
  return true;
}

const Control* Toddler::AnyOf(const Sight& sight, const std::function<bool(const Control&)>& wanted) {
  std::vector<const Control*> choices;
  for (const Control& control : sight.controls) {
    if (wanted(control)) choices.push_back(&control);
  }
  return choices.empty() ? nullptr : choices[random_.Range(0, static_cast<int>(choices.size()))];
}

Vec2 Toddler::AimFor(const Draggable& tool) {
  const std::vector<Ref<Collider>> targets = TargetsOf(tool);
  if (targets.empty() || OneIn(3)) return Anywhere();
  return Gestures::ToScreen(targets[random_.Range(0, static_cast<int>(targets.size()))]->Bounds().Center());
}

// Asking can cost something: a yes for a leave, give-up or aside button uses up one of its budget.
// Ask once for a gesture, not once for each tap.
bool Toddler::Affords(Vec2 point) {
  if (!stage_.MayPress(point)) return false;
  const Ref<Node> button = Pointer::Receiver<PointerHandler>(Pointer::TopHit(point));
  switch (button ? RoleOfButton(*button) : Role::Play) {
    case Role::Leave:
      return mayDetour_ && Spend(leavesLeft_);
    case Role::GiveUp:
      return mayDetour_ && Spend(giveUpsLeft_);
    case Role::Aside:
      return Spend(asidesLeft_);
    default:
      return true;
  }
}

bool Toddler::Detour(const Sight& sight) {
  for (const auto& [role, odds] : {std::pair(Role::Leave, 60), {Role::GiveUp, 15}, {Role::Aside, 20}}) {
    const Control* button = AnyOf(sight, [role](const Control& control) { return control.role == role; });
    if (!button || !OneIn(odds)) continue;
    Poke(button->point, button->node->Path(), random_.Range(1, 3));
    if (role == Role::GiveUp) return true;

    // Whatever that has opened, it says yes to.
    stage_.RunFor(random_.Range(1.f, 2.5f));
    // The earlier Sight was taken before the press, so the screen is looked at again.
    const Sight opened = stage_.See();
    const Control* yes = AnyOf(opened, [](const Control& control) { return control.role == Role::Play; });
    if (yes) Poke(yes->point, yes->node->Path(), random_.Range(1, 3));
    return true;
  }
  return false;
}

void Toddler::Poke(Vec2 point, const std::string& what, int taps) {
  if (!Affords(point)) return;
  stage_.Announce(fmt::format("mash: {} x tap {}", taps, what));
  // The budget is paid once for the whole series, but each tap may change the screen, so MayPress
  // is asked again before every one.
  for (int tap = 0; tap < taps && stage_.MayPress(point); ++tap) {
    stage_.Tap(point);
    stage_.Step(random_.Range(0, 10));
  }
}

void Toddler::DropHalfWay(const Control& control) {
  const Vec2 aim = AimFor(*control.tool);
  // A share above 1 overshoots. From x 100 towards 300, 0.2 drops at 140 and 1.1 at 320.
  const Vec2 drop = Lerp(control.point, aim, random_.Range(0.2f, 1.1f));
  stage_.Announce(fmt::format("mash: drop {} at ({:.0f}, {:.0f})", control.node->Path(), drop.x, drop.y));
  stage_.Drag(control.point, drop, random_.Range(2, 30));

  stage_.Step(random_.Range(0, 20));
  // The game has run on since the drop, so the node is tested before its place is asked for, and
  // the second drag starts from where it is now.
  if (!control.node || !OneIn(2)) return;
  const Vec2 point = Gestures::PointOf(control.node);
  if (!Affords(point)) return;
  stage_.Announce("mash: catch it on its way back");
  stage_.Drag(point, aim, random_.Range(2, 30));
}

/// In and out of a target, and on after the game has taken the tool.
void Toddler::Scrub(const Control& control) {
  const Vec2 aim = AimFor(*control.tool);
  stage_.Announce(fmt::format("mash: scrub {} round ({:.0f}, {:.0f})", control.node->Path(), aim.x, aim.y));
  stage_.Press(control.point);
  for (int strokes = random_.Range(2, 16); strokes > 0; --strokes) {
    // A share of at most 0.5 keeps each stroke in the nearer half of the way from the target to a
    // random point.
    stage_.MoveTo(Lerp(aim, Anywhere(), random_.Range(0.f, 0.5f)), random_.Range(2, 15));
  }
  stage_.Release();
}

void Toddler::GrabTheNextTool() {
  // Looks up to 20 times, 3 steps apart, and does nothing if no tool turns up.
  for (int look = 0; look < 20; ++look) {
    stage_.Step(3);
    const Sight sight = stage_.See();
    if (const Control* tool = AnyOf(sight, IsTool)) return DropHalfWay(*tool);
  }
}

void Toddler::Smear() {
  const Vec2 from = Anywhere(), to = Anywhere();
  // Only the start is checked, since that is where the press lands.
  if (!Affords(from)) return;
  stage_.Announce(fmt::format("mash: smear ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", from.x, from.y, to.x, to.y));
  stage_.Drag(from, to, random_.Range(3, 40));
}

}  // namespace tavi::playtest
