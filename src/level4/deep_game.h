#pragma once

#include <string>
#include <vector>

#include "frame/Bone2D/armature.h"
#include "levelframe/minigame/mini_game.h"

namespace tavi::Level4 {

/// A mini-game of the Dark Deep, watched by Wenna and Tavi from a corner of its picture. Wenna explains what to do,
/// nods at each success while Tavi claps, and both cheer when the game is won.
class DeepGame : public MiniGame {
 public:
  void PlayMagicLoop() override;

  Ref<Bone2D::Armature> animWenna, animTavi;

 protected:
  /// Wenna says what to do next, as Say does: the first line cuts the last one short.
  void Explain(std::vector<std::string> lines);
  /// The game is won, or something wonderful has happened.
  void Rejoice();
};

}  // namespace tavi::Level4
