// A popup's cross and the level's home button, which leaves at once, are never in one place; and a tap meant for a
// popup that has just gone does not reach the page under it.

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "frame/pages/loading.h"
#include "levelframe/minigame/mini_game.h"
#include "levelframe/practice_level.h"

namespace tavi {

/// Tap the ball, and the game is won and closes itself, as the shell phone's chat does after its last message.
class BallGame final : public MiniGame {
 public:
  void OnClickBall() { DelayFinish(); }

 private:
  Routine Intro() override { co_return; }
};

TAVI_COMPONENT(BallGame, MiniGame) { TAVI_METHODS(OnClickBall); }

namespace {

/// Where a tap reaches it, in the world.
Rect TouchArea(Ref<Node> node) {
  const Ref<Graphic> graphic = node->Get<Graphic>();
  return graphic ? node->ToWorld().Bounds(graphic->HitRect()) : Rect{};
}

bool IsPopupName(const std::string& name) { return name.ends_with("Popup") || name.ends_with("PopUp"); }

class PopupCrossTest : public PracticeLevelTest {
 protected:
  PopupCrossTest() {
    DefineTemplate("BallGame", R"(
use: MiniGameFrame
BallGame: {}
children:
  - name: Container/bottom
    children:
      # Big, and up by the home button, as a chat's tap area is.
      - {name: Ball, sprite: level1/bath#soap, position: [200, 380], size: [360, 360], Image: {}, Button: {onClick: BallGame.OnClickBall}}
)");
  }

  Ref<Node> Home() const { return Named("HomeBtn")->Find("Face"); }
  /// The home button has been obeyed: the page is on its way home.
  static bool Leaving() { return Loading::current || Scenes::ActiveName() == "HomePage"; }
};

TEST_F(PopupCrossTest, NoPopupsCrossIsWhereTheHomeButtonIs) {
  OpenAndWait();
  const Rect home = TouchArea(Home());
  ASSERT_GT(home.width, 0);
  int crosses = 0;
  for (const auto& [name, file] : Assets::Index().templates) {
    if (!IsPopupName(name)) continue;
    const Ref<BasePopUp> popup = BasePopUp::Show(name);
    if (!popup) continue;
    // As it stands once it has come in: the template's own places.
    for (const Ref<Button> button : popup->node()->AllInChildren<Button>(Search::All)) {
      const Ref<Node> node = button->node();
      if (node->name != "CloseBtn" && node->name != "Close" && node->name != "CloseButton" &&
          node->name != "btnClose") {
        continue;
      }
      const Rect cross = TouchArea(node);
      if (cross.width <= 0) continue;
      ++crosses;
      EXPECT_FALSE(cross.Overlaps(home)) << node->Path();
    }
    Destroy(popup->node());
    Step();
  }
  EXPECT_GT(crosses, 30) << "every mini-game has one";
}

TEST_F(PopupCrossTest, TheToyBoxsCrossIsAwayFromTheHomeButtonToo) {
  OpenAndWait();
  const Ref<Node> shut = Named("ToyBox")->Find("Tray/Box/ShutBtn");
  EXPECT_FALSE(TouchArea(shut).Overlaps(TouchArea(Home())));
}

TEST_F(PopupCrossTest, ATapMeantForAPopupThatClosedItselfDoesNotReachTheHomeButton) {
  OpenAndWait();
  const Ref<BallGame> game = BasePopUp::Show<BallGame>("BallGame");
  RunFor(3);
  const Vec2 home = PointOf(Home());

  // Pressed while the game was up, and let go once it has gone.
  Tap(game->InBottom("Ball"));
  Press(home);
  ASSERT_TRUE(RunUntil([&] { return !game; }, 4));
  Release();
  RunFor(0.5f);
  EXPECT_FALSE(Leaving());

  // Once more, as a second tap that comes a moment after the game went.
  const Ref<BallGame> again = BasePopUp::Show<BallGame>("BallGame");
  RunFor(3);
  Tap(again->InBottom("Ball"));
  ASSERT_TRUE(RunUntil([&] { return !again; }, 4));
  RunFor(0.15f);
  Tap(home);
  RunFor(0.5f);
  EXPECT_FALSE(Leaving());

  // And the home button still leaves when it is meant.
  RunFor(0.5f);
  Tap(home);
  EXPECT_TRUE(RunUntil(Leaving, 0.5f));
}

}  // namespace
}  // namespace tavi
