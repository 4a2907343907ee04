#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "levelframe/minigame/mini_game.h"
#include "support/game_test.h"

namespace tavi {

/// Plays a mini-game as a child would who does what the hands show.
template <std::derived_from<MiniGame> Game>
class HandFollower : public GameTest {
 protected:
  explicit HandFollower(std::string_view name) {
    Make("{name: Canvas, tag: Canvas, Canvas: {}}");
    game = BasePopUp::Show<Game>(name);
  }

  void AwaitHand(Ref<Node> hand) {
    ASSERT_TRUE(RunUntil([hand] { return hand->IsActive(); }));
  }
  /// Presses where the drag hand starts, and goes to where it ends. The finger stays down.
  void FollowHand() {
    AwaitHand(game->handTip);
    const Vec2 start = Fingertip(game->handTip);
    RunFor(0.8f);
    const Vec2 end = Fingertip(game->handTip);
    Press(start);
    MoveTo(end, 40);
  }
  void CarryAsShown(int trips = 1) {
    for (int trip = 0; trip < trips; ++trip) {
      FollowHand();
      Release();
    }
  }
  /// Until the game takes the tool away.
  void RubAsShown(Ref<CollisionTriggerTool> tool) {
    FollowHand();
    EXPECT_TRUE(Rub(5, [tool] { return !tool->drager()->IsHeld(); }));
    Release();
  }
  /// Picks up what the drag hand shows and lets it go a little way off, short of its target.
  void MissAsShown() {
    AwaitHand(game->handTip);
    const Vec2 start = Fingertip(game->handTip);
    RunFor(0.8f);
    const Vec2 away = start - Fingertip(game->handTip);
    Press(start);
    MoveTo(start + away * (60 / std::max(1.f, std::hypot(away.x, away.y))), 8);
    Release();
  }
  void TapAsShown(int taps = 1) {
    for (int tap = 0; tap < taps; ++tap) {
      AwaitHand(game->handClickTip);
      RunFor(0.5f);
      Tap(Fingertip(game->handClickTip));
    }
  }

  std::vector<std::string> LinesSpoken() {
    std::vector<std::string> lines;
    for (const std::string& sound : SoundsPlayed()) {
      if (sound.starts_with("Vo/")) lines.push_back(sound.substr(3));
    }
    return lines;
  }

  static Vec2 Fingertip(Ref<Node> hand) { return ToScreen(hand->Position()); }

  Ref<Game> game;
};

}  // namespace tavi
