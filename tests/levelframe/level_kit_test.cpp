// What the level view's kit does for levels 2 to 5, in the practice level.

#include <gmock/gmock.h>

#include <limits>

#include "bridge/desktop/device_panel.h"
#include "engine/input/input.h"
#include "engine/motion/particle_system.h"
#include "engine/physics/collider.h"
#include "frame/widgets/hand.h"
#include "levelframe/practice_level.h"
#include "tools/drag/canvas_drag.h"
#include "tools/drag/collision_trigger_tool.h"

namespace tavi {
namespace {

class LevelKitTest : public PracticeLevelTest {
 protected:
  /// How near the drag hand comes to a place while it shows the way for that long.
  float ClosestApproach(Ref<Node> place, float seconds) {
    // Samples the hand every 0.05 s, about 40 times in 2 s, and skips moments when it is hidden. A
    // hand that never shows gives the largest float, which fails an upper bound but passes a lower
    // one.
    const Ref<Node> hand = Named("HandUITip");
    float closest = std::numeric_limits<float>::max();
    for (float waited = 0; waited < seconds; waited += 0.05f) {
      if (hand->IsActive()) closest = std::min(closest, Distance(hand->Position(), place->Position()));
      RunFor(0.05f);
    }
    return closest;
  }
  // Leaves out z, so a hand drawn in front of its target still counts as being on it.
  static float Distance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
  void LetGoTooSoon(Ref<CollisionTriggerTool> tool) {
    // The tool may still be on its way back from an earlier drag, so this waits until it can be
    // picked up. The drop point is on neither target.
    ASSERT_TRUE(RunUntil([tool] { return tool->drager()->CanBePickedUp(); }));
    Drag(PointOf(tool), {700, 150});
  }
};

TEST_F(LevelKitTest, AToolLetGoTooSoonGetsItsHandBackToTheTargetThatTheLevelNames) {
  Open(R"(
  - {name: GameView/Tub, use: LevelTarget, position: [-3, -2.5]})");
  RunFor(3);
  const Ref<CollisionTriggerTool> soap = view->soap;
  soap->node()->SetActive(true);
  Step();
  // The soap now has two targets. Without a hint from the level the hand still leads to the baby,
  // and hintAt below redirects it to the tub.
  soap->AddCollider(Named("Tub")->Get<Collider>(), nullptr);

  LetGoTooSoon(soap);
  EXPECT_LT(ClosestApproach(Named("BabyTarget"), 2), 0.2f);

  view->hintAt = Named("Tub")->Get<Collider>();
  LetGoTooSoon(soap);
  EXPECT_LT(ClosestApproach(Named("Tub"), 2), 0.2f);
  EXPECT_GT(ClosestApproach(Named("BabyTarget"), 2), 1);
}

TEST_F(LevelKitTest, TheFirstStepIsOfferedAMomentAfterTheStartAndAGameGivenUpPointsBackToItsStep) {
  Open();
  const Ref<Node> tapHand = ui->handClickTip;
  // Switched off first, so that being enabled later can only come from the offer. The checks at
  // 1.1 s and 1.3 s stand on either side of the 1.2 s delay.
  view->tools.at(0)->SetEnabled(false);
  view->OfferFirstStep(1.2f);
  RunFor(1.1f);
  EXPECT_FALSE(view->tools.at(0)->IsEnabled());
  EXPECT_FALSE(tapHand->IsActive());
  RunFor(0.2f);
  EXPECT_TRUE(view->tools.at(0)->IsEnabled());
  EXPECT_TRUE(tapHand->IsActive());

  view->HideHandClickTip();
  view->SetToolDone(view->checkTools[0]);
  RunFor(2);
  view->OfferNextStep();
  EXPECT_TRUE(tapHand->IsActive());
  // With the first step done, the offer points at the second tool, not back at the first.
  EXPECT_TRUE(Near(tapHand->Position(), view->tools.at(1)->node()->Position(), 1));
}

TEST_F(LevelKitTest, AChoiceFliesItsPictureWithPraiseAndOnlyTheTickEndsTheChoosing) {
  OpenAndWait();
  // Completes the first two steps directly, so that the third, the choosing, is open to a tap.
  view->SetToolDone(view->checkTools[0]);
  view->SetToolDone(view->checkTools[1]);
  RunFor(2);
  const Ref<Node> tapHand = ui->handClickTip;
  const Ref<Node> tick = Named("CloseBtn");
  Tap(Named("MouthTool"));
  ASSERT_TRUE(RunUntil([tapHand] { return tapHand->IsActive(); }, 4)) << "the hand waits for the icons to settle";
  EXPECT_TRUE(Near(tapHand->Position(), Named("icon_cloth_1")->Position(), 1));
  EXPECT_FALSE(tick->IsActive());

  Tap(Named("icon_cloth_3"));
  EXPECT_TRUE(IsBlocked()) << "a second choice cannot start while the first flies";
  RunFor(0.7f);
  EXPECT_THAT(view->heard, ::testing::ElementsAre("icon_cloth_3 3", "worn"));
  EXPECT_TRUE(Named("Worn")->Get<ParticleSystem>()->IsPlaying());
  EXPECT_TRUE(Near(tapHand->Position(), tick->Position(), 1)) << "then the hand shows the tick";
  RunFor(3);
  EXPECT_THAT(SoundsPlayed(), ::testing::Contains("Vo/level1/tick"));

  Tap(Named("icon_cloth_2"));
  RunFor(0.7f);
  // Only the tick completes the step: two choices have been made by now and it is still open.
  EXPECT_FALSE(view->checkTools[2]->Complete()) << "a further choice goes on choosing";
  Tap(tick);
  RunFor(0.6f);
  EXPECT_THAT(view->heard, ::testing::ElementsAre("icon_cloth_3 3", "worn", "icon_cloth_2 2", "worn", "ticked"));
  EXPECT_TRUE(RunUntil([this] { return view->checkTools[2]->Complete(); }, 3));
}

TEST_F(LevelKitTest, AHandAlongAWayPassesEachPointAndSaysWhichForWhoeverReadsIt) {
  Open(R"(
  - {name: GameView/Corner, position: [3, 2]}
  - {name: GameView/End, position: [-3, 2]})");
  const Ref<Node> soap = view->soap->node();
  view->ShowPathTip({soap, Named("Corner"), Named("End")});
  const Ref<Node> hand = Named("HandUITip");
  ASSERT_TRUE(hand->Get<HandPath>());
  EXPECT_EQ(hand->Get<HandPath>()->points.size(), 3u);
  // The two windows follow each other in time: the hand passes the corner within the first 1.5 s
  // and reaches the end within the next second.
  EXPECT_LT(ClosestApproach(Named("Corner"), 1.5f), 0.05f);
  EXPECT_LT(ClosestApproach(Named("End"), 1), 0.05f);

  view->ShowHandTip(soap, Named("End"));
  // A plain hint from one place to another must empty the points, or whoever reads them would
  // still find the earlier way.
  EXPECT_TRUE(hand->Get<HandPath>()->points.empty());
}

TEST_F(LevelKitTest, WindingDownWaitsItsSecondWait) {
  OpenAndWait();
  view->Start(view->Ending({.settle = 0.8f}));
  // Nothing is heard at 2.2 s and the end has come by 2.4 s, so with a settle of 0.8 s the rest of
  // the winding down takes between 1.4 s and 1.6 s.
  RunFor(2.2f);
  EXPECT_THAT(view->heard, testing::IsEmpty());
  RunFor(0.2f);
  EXPECT_THAT(view->heard, testing::ElementsAre("wound down"));
}

TEST_F(LevelKitTest, WindingDownWithAnInterstitialStandsStillUntilTheAdHasGone) {
  // The launch scene has to start before the level opens.
  StartIn("Launch", true);
  OpenAndWait();
  RunFor(1);  // The demo networks have their ads by then.
  view->Start(view->Ending({.interstitial = true}));
  RunFor(4);
  ASSERT_TRUE(Input::Modal());
  EXPECT_EQ(Input::Modal()->name, "DemoInterstitial");
  // With the time scale at 0 the level's own waits stand still, so the 10 s that follow bring the
  // ending no nearer.
  EXPECT_EQ(Time::Scale(), 0);
  RunFor(10);
  EXPECT_THAT(view->heard, testing::IsEmpty());

  const Ref<Node> card = Input::Modal()->Get<DevicePanel>()->card;
  // The cancel button may sit directly on the card or inside its first child, so both places are
  // tried.
  Tap(card->Find("Cancel") ? card->Find("Cancel") : card->Child(0)->Find("Cancel"));
  RunFor(2);
  EXPECT_THAT(view->heard, testing::IsEmpty()) << "the loading layer is still up";
  RunFor(1.5f);
  EXPECT_THAT(view->heard, testing::ElementsAre("wound down"));
}

}  // namespace
}  // namespace tavi
