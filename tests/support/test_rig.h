#pragma once

namespace tavi {

/// Defines the rig "test#doll": a slot `body`, then a bone `arm` at (100, 0) that holds the slots `hand` (displays
/// "open" and "fist") and `ring`. Its clips:
///   "reach", 1 s: the arm goes to x 200, with the event "tap$left$ding" halfway
///   "sway", 0.5 s, looping: the arm stays at x 0
///   "grab", 1 s: the hand shows "fist", and `body` is two places forward for the first half
void DefineTestRig();

}  // namespace tavi
