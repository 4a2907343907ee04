/*
 * Opens mini-games from the toy box of the running level and checks what they do to its steps and
 * hints. The constructor starts the level and skips its opening, so each test begins in play with
 * no step done. FinishThreeSteps marks steps directly on the LevelView instead of playing them,
 * and Open goes through the tray as a child would.
 */
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "level1/liver/make_liver_popup.h"
#include "level1/pick/make_pick_popup.h"
#include "support/game_test.h"

namespace tavi::Level1 {
namespace {

class Level1ToyBoxTest : public GameTest {
 protected:
  Level1ToyBoxTest() {
    StartIn("Level1");
    RunFor(4);
    Tap(Named("SkipBtn"));
    RunFor(4);
  }

  void FinishThreeSteps() {
    const Ref<LevelView> view = LevelView::Current();
    for (int step = 0; step < 3; ++step) view->SetToolDone(view->tools[step]);
    RunFor(6);
  }
  template <class Game>
  Ref<Game> Open(const std::string& name) {
    // The tray has to be open before an entry can be tapped. The entry is named after its popup,
    // as in MakePickPopupEntry.
    Tap(Named("ToyBox")->Find("OpenBtn"));
    RunFor(1);
    Tap(Named(name + "Entry"));
    RunFor(3);
    return On<Game>(name);
  }
};

TEST_F(Level1ToyBoxTest, TheGardenOpensFromTheStartAndFinishesNoStep) {
  const Ref<MakePickPopup> game = Open<MakePickPopup>("MakePickPopup");
  Tap(game->node()->Find("Container/CloseBtn"));
  EXPECT_TRUE(RunUntil([&] { return !game; }, 3));
  EXPECT_EQ(LevelView::Current()->StepsDone(), 0);
}

TEST_F(Level1ToyBoxTest, TheHintsStayOutOfSightWhileTheTrayIsOpen) {
  const Ref<Node> water = Named("WaterTool");
  const Vec3 spot = Camera::Main()->WorldToScreen(water->Position());
  // How many of the pixels round the tool a shown hand would change.
  const auto changed = [&](const Snapshot& before, const Snapshot& after) {
    int count = 0;
    // Samples 21 by 21 points, 441 in all, 8 pixels apart. A point counts when its colour has
    // moved by more than 0.05, so slight noise is ignored.
    for (float dx = -80; dx <= 80; dx += 8) {
      for (float dy = -80; dy <= 80; dy += 8) {
        const Vec2 point{spot.x + dx, spot.y + dy};
        count += !before.Shows(point, after.At(point), 0.05f);
      }
    }
    return count;
  };

  Tap(Named("ToyBox")->Find("OpenBtn"));
  RunFor(1);
  LevelView::Current()->HideHandClickTip();
  Time::SetScale(0);  // so that only the hand may change the picture
  RunFor(0.1f);
  const Snapshot unhinted = Screenshot();
  LevelView::Current()->ShowHandClickTip(water);  // as a spoken hint that ends after the tray opened would
  RunFor(0.1f);
  EXPECT_EQ(changed(unhinted, Screenshot()), 0);

  // Time has to run again for the tray to shut. The second half then proves that the measure can
  // see a hand at all, without which the zero above would mean little.
  Time::SetScale(1);
  Tap(Named("ToyBox")->Find("Tray/Box/ShutBtn"));
  RunFor(1);
  EXPECT_TRUE(LevelView::UI()->handClickTip->IsActive());
  Time::SetScale(0);
  const Snapshot hinted = Screenshot();
  LevelView::Current()->HideHandClickTip();
  RunFor(0.1f);
  EXPECT_GT(changed(hinted, Screenshot()), 20);
  // The scale is set through a static call and not through the fixture, so it is put back before
  // the test ends.
  Time::SetScale(1);
}

TEST_F(Level1ToyBoxTest, LeavingTheCheckUpPointsAtTheMilk) {
  FinishThreeSteps();
  // Clears the hand that the finished steps may have brought up, so the one found at the end comes
  // from closing the game.
  LevelView::Current()->HideHandClickTip();
  const Ref<MakeLiverPopup> game = Open<MakeLiverPopup>("MakeLiverPopup");
  Tap(game->node()->Find("Container/CloseBtn"));
  ASSERT_TRUE(RunUntil([&] { return !game; }, 3));

  const Ref<Node> hand = LevelView::UI()->handClickTip;
  EXPECT_TRUE(hand->IsActive());
  EXPECT_TRUE(Near(hand->Position(), Named("MilkTool")->Position()));
}

TEST_F(Level1ToyBoxTest, WinningTheCheckUpLeavesTheMilkAsTheNextStep) {
  FinishThreeSteps();
  const Ref<MakeLiverPopup> game = Open<MakeLiverPopup>("MakeLiverPopup");
  const Ref<CollisionTriggerTool> torch = game->Tool("FlashlightlTool");
  Drag(torch, torch->colliders[0], 40);
  RunFor(3);
  // The torch's second target is tried only after the switch has been tapped, the same order as in
  // the game's own tests.
  Tap(Named("Switch"));
  RunFor(1);
  Drag(torch, torch->colliders[1], 40);
  ASSERT_TRUE(RunUntil([&] { return !game; }, 6));

  RunFor(4);
  // The win adds no step to the three marked by hand, so the milk is still the next one and its
  // tool opens the game.
  EXPECT_EQ(LevelView::Current()->StepsDone(), 3);
  Tap(Named("MilkTool"));
  EXPECT_TRUE(RunUntil([] { return static_cast<bool>(Node::FindByName("MakeMilkPopup")); }, 5));
}

}  // namespace
}  // namespace tavi::Level1
