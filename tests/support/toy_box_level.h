#pragma once

#include <string>

#include "levelframe/view/level_view.h"
#include "support/game_test.h"

namespace tavi {

/// A level opened past its start story, to see what its toy box offers between the steps.
class ToyBoxLevelTest : public GameTest {
 protected:
  explicit ToyBoxLevelTest(const std::string& scene) {
    StartIn(scene);
    RunFor(4);
    Tap(Named("SkipBtn"));
    RunFor(4);
    view = LevelView::Current();
  }
  /// Opens the toy box, and tells whether it holds the game.
  bool Offers(const std::string& popup) {
    Tap(Named("ToyBox")->Find("OpenBtn"));
    RunFor(1);
    return static_cast<bool>(Node::FindByName(popup + "Entry"));
  }
  void Shut() {
    Tap(Named("ToyBox")->Find("Tray/Box/ShutBtn"));
    RunFor(1);
  }
  void FinishStep(int step) {
    view->SetToolDone(view->tools[step]);
    RunFor(6);
  }

  Ref<LevelView> view;
};

}  // namespace tavi
