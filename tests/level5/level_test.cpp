// What a straight play by the automatic player does not show: taps that come too soon or twice, and the free order of
// the pearls, each of which the hand shows in turn.

#include <gmock/gmock.h>

#include "engine/graphics/sprite.h"
#include "engine/ui/button.h"
#include "frame/popups/base_pop_up.h"
#include "level5/conch/make_conch_popup.h"
#include "level5/level_page_manager.h"
#include "levelframe/ui/base_game_ui_controller.h"
#include "levelframe/view/level_view.h"
#include "support/game_test.h"
#include "tools/drag/ui_tool_complete_check.h"

namespace tavi::Level5 {
namespace {

// Runs level 5 from its start, skips the story and waits for the first step's line before any test
// acts. Tests reach later steps with SkipTo, or start one of the view's own routines as a finished
// game would. Most results are read from the sounds played, so the list is cleared wherever an
// earlier line could be mistaken for a new one.
class Level5Test : public GameTest {
 protected:
  Level5Test() {
    StartIn("Level5");
    EXPECT_TRUE(RunUntil([this] { return Heard("Vo/level5/stories/start_1"); }));
    view = LevelPageManager::Instance->gameViewController;
    Tap(Named("SkipBtn"));
    EXPECT_TRUE(RunUntil([this] { return Heard("Vo/level5/step_dew"); }));
    RunFor(3);
  }

  /// Marks the steps before this one done, as their games would have.
  void SkipTo(int step) {
    // SkipTo(3) marks tools 0, 1 and 2, leaving tool 3 as the next step. The pause lets what
    // follows each step play out before its sounds are thrown away.
    for (int done = 0; done < step; ++done) view->SetToolDone(view->tools[done]);
    RunFor(6);
    SoundsPlayed().clear();
  }

  int TimesHeard(std::string_view sound) { return static_cast<int>(std::ranges::count(SoundsPlayed(), sound)); }
  bool Heard(std::string_view sound) { return TimesHeard(sound) > 0; }

  Ref<GameViewController> view;
};

TEST_F(Level5Test, TheDewStepTakesOneTapAndNoneWhileItIsCelebrated) {
  Tap(view->tools[0]);
  RunFor(0.3f);
  // The second tap comes 0.3 seconds after the first, and the line must still be heard only once.
  Tap(view->tools[0]);
  Tap(view->tools[1]);  // Still locked.
  RunFor(2);
  EXPECT_EQ(TimesHeard("Vo/206"), 1);
  EXPECT_FALSE(Heard("Vo/212"));

  view->Start(view->EndOfTools1());  // As the potion game does when it is won.
  RunFor(0.6f);
  // This tap falls after the win but before the step is counted, so the count of the line has to
  // stay at one.
  Tap(view->tools[0]);
  RunFor(2);
  EXPECT_EQ(TimesHeard("Vo/206"), 1);
  EXPECT_TRUE(RunUntil([this] { return view->StepsDone() == 1; }, 5));
}

TEST_F(Level5Test, EachPearlMarksItsOwnPlaceAndTheSeventhClosesTheConch) {
  SkipTo(3);
  view->Start(view->OnEndConch());
  const Ref<Node> pearls = view->bg->Find("Pearls");
  ASSERT_TRUE(RunUntil([this] { return Heard("Vo/226"); }, 5));

  const Ref<Node> pearl = pearls->Find("3");
  Press(pearl);
  Step();
  // Pearl 3 is held over place 0, yet the arrow must show at place 3: the mark belongs to the
  // pearl and not to the spot under the finger.
  Carry(pearl->Get<Draggable>(), ToScreen(view->conch->Child(0)->Position()));  // Another pearl's place.
  EXPECT_EQ(view->conch->Child(3)->Find("Arrow")->LocalScale().x, 1);
  EXPECT_EQ(view->conch->Child(0)->Find("Arrow")->LocalScale().x, 0);
  Release();
  RunFor(1);
  EXPECT_EQ(view->conch->Child(3)->Find("Arrow")->LocalScale().x, 0);
  EXPECT_EQ(pearl->Parent(), pearls) << "It came back, to be tried again";

  // The order is mixed on purpose to show that it is free, and it includes pearl 3, which has just
  // been dropped in the wrong place.
  for (const char* name : {"6", "0", "3", "5", "1", "4", "2"}) {
    const Ref<Node> next = pearls->Find(name);
    Press(next);
    Step();
    Carry(next->Get<Draggable>(), ToScreen(view->conch->Child(std::stoi(name))->Position()));
    Release();
    RunFor(0.5f);
    EXPECT_EQ(next->Parent(), view->conch);
    // A placed pearl moves from this node to the conch, so no children left means all seven are in
    // and there is no next pearl to point at.
    if (pearls->ChildCount() > 0) {
      EXPECT_TRUE(RunUntil([] { return LevelView::UI()->handTip->IsActive(); }, 3))
          << "nothing shows pearl " << pearls->Child(0)->name;
    }
  }
  // The step must still be open after six seconds and be counted within six more.
  RunFor(6);
  EXPECT_EQ(view->StepsDone(), 3) << "The line takes its time to glow";
  EXPECT_TRUE(RunUntil([this] { return view->StepsDone() == 4; }, 6));
}

TEST_F(Level5Test, TheConchGamesAimWaitsForTheFourthShellAndItsHitBringsThePearls) {
  SkipTo(3);
  const Ref<MakeConchPopup> game = BasePopUp::Show<MakeConchPopup>("MakeConchPopup");
  RunFor(1);
  const Ref<Node> aim = game->InBg("aim");
  EXPECT_EQ(game->bg->Child(game->bg->ChildCount() - 5), aim) << "where the hand ends up";
  Tap(aim);
  RunFor(0.6f);
  // A scale of 0.6 is the aim at rest; the early tap must not have made it grow.
  EXPECT_EQ(aim->LocalScale().x, 0.6f) << "Not before the shells have gone";

  for (const char* shell : {"Shell2", "Shell4", "Shell1", "Shell3"}) {
    Tap(game->InBg(shell));
    RunFor(0.7f);
  }
  EXPECT_NEAR(game->handClickTip->Position().x, aim->Position().x, 0.01f);
  Tap(aim);
  EXPECT_TRUE(RunUntil([this] { return Heard("Vo/226"); }, 5)) << "The pearls come";
  // The reference turns false when the popup is destroyed, so this says that the game has closed
  // itself.
  EXPECT_FALSE(game);
}

TEST_F(Level5Test, AFlyingPictureArrivesSwellsAndGoesAndTheChoicePraiseSpeaksEverySecondCall) {
  bool arrived = false;
  const Ref<Node> to = view->tools[4]->node();
  // The callback writes to a local variable by reference, so the flight has to finish before the
  // test returns.
  view->Start(view->OnFlyImg(Sprite::Find("level5/grotto#pearl"), view->tools[0]->node(), to,
                             {view, [&arrived] { arrived = true; }}));
  // At 0.9 seconds the copy is at its goal but still there; half a second later it has been
  // removed and only the template is left.
  RunFor(0.9f);
  const Ref<Node> flights = view->flyTransform;
  ASSERT_EQ(flights->ChildCount(), 2) << "the template and its copy";
  EXPECT_LT(glm::distance(Vec2(flights->Child(1)->Position()), Vec2(to->Position())), 0.01f);
  RunFor(0.5f);
  EXPECT_TRUE(arrived);
  EXPECT_EQ(flights->ChildCount(), 1);

  SoundsPlayed().clear();
  for (int call = 0; call < 4; ++call) view->OnChoozeMusic();
  std::vector<std::string> lines = SoundsPlayed();
  // Other sounds may be in the list, so only the praise lines are kept; four calls must leave two
  // of them, in this order.
  std::erase_if(lines, [](const std::string& sound) { return !sound.starts_with("Vo/f_"); });
  EXPECT_THAT(lines, testing::ElementsAre("Vo/f_goodchoice", "Vo/f_iloveit"));
}

}  // namespace
}  // namespace tavi::Level5
