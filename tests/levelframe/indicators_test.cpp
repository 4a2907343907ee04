/*
 * Drives the progress bar and the gesture hints, partly by dispatched messages and partly by
 * direct calls, and reads the result back from fill amounts, label text, node activity and
 * positions. Each fixture builds its nodes from an inline template before the test body runs, so a
 * message sent at once already finds its listener. Time moves on only through Step and RunFor,
 * which is why animated values are checked after a set number of frames or seconds.
 */
#include "engine/motion/particle_system.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "levelframe/indicators/game_indicatior.h"
#include "levelframe/indicators/progress_indicator.h"
#include "support/game_test.h"

namespace tavi {
namespace {

class ProgressTest : public GameTest {
 protected:
  float Fill() const { return bar->progress->FillAmount(); }
  bool Shown() const { return bar->background->node()->IsActive(); }

  Ref<ProgressIndicator> bar =
      Make("{use: ProgressBar, ProgressIndicator: {text: Percent}, children: [{name: Percent, Text: {}}]}",
           Make("Canvas: {}"))
          ->Get<ProgressIndicator>();
};

TEST_F(ProgressTest, CreepsUpNeverFallsAndRetiresAFullKey) {
  Messenger::Dispatch(kShowProgress, "soap");
  Messenger::Dispatch(kSetProgress, "soap", 0.5f);
  Step(5);
  // Five frames bring the fill to 0.15 of the 0.5 asked for, so it does not jump to its target.
  EXPECT_NEAR(Fill(), 0.15f, 1e-4f);
  bar->setProgress("soap", 0.1f);
  RunFor(1);
  EXPECT_NEAR(Fill(), 0.48f, 1e-4f);
  // The mark travels 380 units from -190, so at 0.48 it stands at -190 + 182.4 = -7.6.
  EXPECT_NEAR(bar->mark->LocalPosition().x, -190 + 380 * 0.48f, 0.1f);

  bar->setProgress("soap", 1);
  RunFor(1);
  // The key has reached 1, so showing it again leaves the bar hidden and empty until a clear
  // message for that key.
  bar->showProgress("soap");
  EXPECT_FALSE(Shown());
  EXPECT_EQ(bar->text->GetText(), "0%");

  Messenger::Dispatch(kClearProgress, "soap");
  bar->showProgress("soap");
  EXPECT_TRUE(Shown());
}

TEST_F(ProgressTest, EachKeyKeepsItsOwnFill) {
  bar->showProgress("soap");
  bar->setProgress("soap", 0.5f);
  bar->setProgress("water", 0.25f);
  // The first value for a key that is not on show switches the bar to it at 0; the same call
  // repeated then gives 25%.
  EXPECT_EQ(Fill(), 0);
  bar->setProgress("water", 0.25f);
  EXPECT_EQ(bar->text->GetText(), "25%");
  bar->showProgress("soap");
  EXPECT_EQ(Fill(), 0.5f);

  Messenger::Dispatch(ProgressIndicator::EVENT_RESET_PROGRESS, "soap");
  EXPECT_EQ(Fill(), 0);
  EXPECT_EQ(bar->GetProgress("soap"), 0);
}

TEST_F(ProgressTest, FillsByItselfAndHearsNothingWhileDisabled) {
  bar->showProgress("soap");
  Messenger::Dispatch(ProgressIndicator::EVENT_ANIMATION_PROGRESS, 0, 1, 2);
  RunFor(2);
  EXPECT_EQ(bar->text->GetText(), "100%");
  RunFor(0.4f);
  EXPECT_EQ(Fill(), 0);

  bar->SetEnabled(false);
  Messenger::Dispatch(kShowProgress, "soap");
  EXPECT_FALSE(Shown());
}

class GestureHintTest : public GameTest {
 protected:
  Ref<GameIndicatior> hints = Make("{Canvas: {}, GameIndicatior: {}}")->Get<GameIndicatior>();
};

TEST_F(GestureHintTest, EachVisualIsMadeOnceAndMovedWhereItIsAskedFor) {
  for (const Vec3& place : {Vec3(1, 2, 0), Vec3(-1, 0, 0)}) {
    Messenger::Dispatch(GameIndicatior::EVENT_SHOW_TAP, place);
    Messenger::Dispatch(GameIndicatior::EVENT_SHOW_STAR, place);
    Messenger::Dispatch(GameIndicatior::EVENT_SHOW_EAT_PARTICLE, place);
    Step();
    EXPECT_TRUE(hints->tapIndicator->IsActive());
    EXPECT_TRUE(Near(hints->tapIndicator->Position(), place));
    EXPECT_TRUE(Near(Named("CanvasStar")->Position(), place));
    Messenger::Dispatch(GameIndicatior::EVENT_HIDE_TAP);
    EXPECT_FALSE(hints->tapIndicator->IsActive());
  }
  // Two rounds of three messages leave three children, so the second round reused the first
  // round's nodes.
  EXPECT_EQ(hints->node()->ChildCount(), 3);
  EXPECT_TRUE(Near(hints->eatParticle->node()->Position(), {1, 2, 0})) << "it was still playing";
}

TEST_F(GestureHintTest, TheLeanHintRocksUntilItIsHidden) {
  Messenger::Dispatch(kShowLean, Vec3(), true);
  EXPECT_EQ(hints->leanIndicator->LocalScale().x, -1);
  RunFor(0.5f);
  EXPECT_NEAR(hints->leanIndicator->LocalAngles().z, 10, 0.01f);
  Messenger::Dispatch(kHideLean);
  EXPECT_FALSE(IsTweening(hints->leanIndicator));
  EXPECT_FALSE(hints->leanIndicator->IsActive());
}

}  // namespace
}  // namespace tavi
