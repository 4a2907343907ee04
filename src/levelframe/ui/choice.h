#pragma once

#include "engine/graphics/sprite.h"
#include "engine/motion/tween.h"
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
/// A copy of the icon's picture, or of `picture` when one is given, flies from the icon to `place`, and hides there.
/// `copy` is a sprite object such as the second bar's "temp". Input is held until it arrives, so that a second choice
/// cannot start while one flies.
Routine Fly(Ref<Node> icon, Ref<Node> copy, Vec3 place, float seconds = 0.5f, SpritePtr picture = {});
/// Completes at the next press of the bar's tick.
Completion Tick(const SecondScrollView& bar);

/// How a mini-game's own bar comes in.
struct Slide {
  float offset = -875;  ///< Where its icons start, in pixels beside their place: below 0 they come from the left.
  float scale = 0.8f;   ///< The bar's, while it is shown.
  float seconds = 1.2f;
  /// The set of icons to show, which becomes the bar's `content`; by default the one it has.
  Ref<Node> content;
};

/// Brings a mini-game's own bar of icons in, with none of them chosen: the bar is shown, and its content slides in to
/// where it stands. The tween may be awaited.
Tween SlideIn(SecondScrollView& bar, Slide slide = {});

}  // namespace Choice
}  // namespace tavi
