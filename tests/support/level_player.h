#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "frame/Bone2D/armature.h"
#include "frame/pages/block_layer.h"
#include "levelframe/ui/base_game_ui_controller.h"
#include "levelframe/view/level_view.h"
#include "support/game_test.h"

namespace tavi {

/// Plays a level's view as a child would who does what the hands show. Set `ui` once the level is in.
class LevelPlayer : public GameTest {
 protected:
  /// Starts a level ("Level1"), lets its start story begin, skips it and waits for the first step's hand.
  void SkipToFirstStep(const std::string& scene) {
    StartIn(scene);
    const std::string firstLine = "Vo/level" + scene.substr(5) + "/stories/start_1";
    EXPECT_TRUE(RunUntil([this, firstLine] { return Heard(firstLine); }));
    ui = LevelView::UI();
    Tap(Named("SkipBtn"));
    AwaitHand(ui->handClickTip);
    RunFor(1);
  }
  void AwaitHand(Ref<Node> hand) {
    ASSERT_TRUE(RunUntil([hand] { return hand->IsActive() && !IsBlocked(); }));
  }
  void TapAsShown() {
    AwaitHand(ui->handClickTip);
    Tap(ToScreen(ui->handClickTip->Position()));
  }
  /// Leaves the finger down.
  void Bring(Ref<Node> thing, Vec2 worldPoint) {
    AwaitHand(ui->handTip);
    RunFor(0.5f);
    Press(thing);
    Step();
    Carry(thing->Get<Draggable>(), ToScreen(worldPoint));
  }
  void Deliver(Ref<Node> thing, Ref<Node> target) {
    Bring(thing, target->Position());
    Release();
  }
  void RubUntilTaken(Ref<Node> tool, Ref<Node> target) {
    Bring(tool, target->Position());
    EXPECT_TRUE(Rub(6, [tool] { return !tool->Get<Draggable>()->IsHeld(); }));
    Release();
  }

  bool Heard(std::string_view sound) { return std::ranges::count(SoundsPlayed(), sound) > 0; }
  /// Voices, with "Vo/".
  std::vector<std::string> LinesSpoken() {
    std::vector<std::string> lines = SoundsPlayed();
    std::erase_if(lines, [](const std::string& sound) { return !sound.starts_with("Vo/"); });
    return lines;
  }
  bool Plays(Ref<Bone2D::Armature> body, std::string_view animation) {
    return RunUntil([=] { return body->anims.at(static_cast<int>(body->AnimIndex())) == animation; }, 5);
  }
  static bool IsBlocked() { return static_cast<bool>(Node::Root().InChildren<BlockLayer>()); }

  Ref<BaseGameUIController> ui;
};

}  // namespace tavi
