#pragma once

#include "levelframe/minigame/mini_game.h"

namespace tavi::Level2 {

/// A tool of the game that is let go of before its work is done glides home, and the hand shows its way to its target
/// again, unless another hand is showing already. Called once, as the game begins.
void PointAgainWhenDropped(MiniGame& game);

}  // namespace tavi::Level2
