#pragma once

#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace tavi {

class SecondScrollView;

/// Choosing from a bar of icons: clothes, pacifiers, eyebrows, ice packs, baskets, dishes. The wiring gives each
/// icon's handler the icon and its number, counted from 1 in the bar's order (`OnChangeClothes(icon, number)`); a
/// chosen icon flies to its place with `Fly`, and the bar's tick ends the choosing.
namespace Choice {

/// The icon's number in its group, from 1.
int NumberOf(const Node& icon);
/// A copy of the icon's picture flies from the icon to `place`, and hides there. `copy` is a sprite object such as the
/// second bar's "temp". Input is held until it arrives, so that a second choice cannot start while one flies.
Routine Fly(Ref<Node> icon, Ref<Node> copy, Vec3 place, float seconds = 0.5f);
/// Completes at the next press of the bar's tick.
Completion Tick(const SecondScrollView& bar);

}  // namespace Choice
}  // namespace tavi
