#pragma once

#include <string>

#include "levelframe/minigame/mini_game.h"
#include "levelframe/screens/hidden_select_ui.h"

namespace tavi {

/// A picture with things hidden in it, its input manager and the bar that counts them. It closes itself when the bar
/// has them all, and removes the picture with itself.
class HiddenObjectsPopup final : public MiniGame {
 public:
  Ref<HiddenSelectUI> bar;
  std::string findLine;  ///< Said, without "Vo/", as it opens, with the tapping hand on the first hidden thing.
  /// Who answers each find with `watcherAnswer`, and then goes back to `watcherRest`.
  Ref<Bone2D::Armature> watcher;
  std::string watcherAnswer = "cheer", watcherRest = "idle";

 private:
  Routine Intro() override;
};

}  // namespace tavi
