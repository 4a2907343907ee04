// What a straight play by the automatic player does not show: the other ways, the wrong ways and the hints.

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/particle_system.h"
#include "engine/motion/skeleton.h"
#include "engine/ui/image.h"
#include "frame/pages/block_layer.h"
#include "frame/popups/base_pop_up.h"
#include "level1/level_page_manager.h"
#include "levelframe/indicators/progress_indicator.h"
#include "levelframe/minigame/mini_game.h"
#include "levelframe/story/level_story.h"
#include "support/level_player.h"
#include "tools/sprite/sprite_drag.h"

namespace tavi::Level1 {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Starts with the story skipped and the level at its first step. The helpers either play on from
// there or jump ahead with SkipTo. The view is fetched after the skip, when the level's manager is
// there to give it.
class Level1Test : public LevelPlayer {
 protected:
  Level1Test() {
    SkipToFirstStep("Level1");
    view = LevelPageManager::Instance->gameViewController;
  }

  /// Opens a later step, with the bedroom as the steps before it would have left it in sight.
  void SkipTo(int step) {
    // Step 1 still opens from bg, and the later ones from bg2. The earlier tools are marked done
    // in order, so SkipTo(2) completes tools 0 and 1. The 6 s let the reactions to that run out
    // before the sounds are cleared, which leaves a test with just the sounds that follow the tap.
    view->HideHandClickTip();
    view->bg->SetActive(step == 1);
    view->bg2->SetActive(step > 1);
    for (int done = 0; done < step; ++done) view->SetToolDone(view->tools[done]);
    RunFor(6);
    SoundsPlayed().clear();
    Tap(view->tools[step]);
  }

  // This overload hides the base class's version of the same name, so the call has to be qualified
  // to reach it.
  void RubUntilTaken(Ref<Node> tool) { LevelPlayer::RubUntilTaken(tool, Named("BabyTarget")); }
  // Leaves the soap as the next tool to use, after four taps and the gel brought to it.
  void RunTheBath() {
    for (int tap = 0; tap < 4; ++tap) TapAsShown();
    Deliver(Named("ShowerGelTool"), Named("SoapTool"));
  }
  // Leaves the toys as the next thing to give, since the quilt comes first in step 4.
  void TuckIn() {
    SkipTo(4);
    Deliver(Named("QuiltTool"), Named("QuiltTarget"));
  }
  /// Waits for a dressing screen to shrink away, and checks that the dim lifts as it goes rather than after it.
  void ExpectTheDimToLiftWith(Ref<Node> screen) {
    const Ref<SpriteRenderer> dim = view->blackMask->Get<SpriteRenderer>();
    // The opacity is noted before the screen shrinks. If it starts at 0.5, it must lie between 0
    // and 0.4 once the screen is below 0.6 of its size, with the mask still active. After the mask
    // has gone, the opacity must be back at 0.5, or the next screen would open with a fainter dim.
    const float dimmed = dim->color.a;
    ASSERT_TRUE(RunUntil([screen] { return screen->LocalScale().x < 0.6f; }, 2));
    EXPECT_TRUE(view->blackMask->IsActive());
    EXPECT_THAT(dim->color.a, testing::AllOf(testing::Gt(0), testing::Lt(0.8f * dimmed)));
    ASSERT_TRUE(RunUntil([this] { return !view->blackMask->IsActive(); }, 1));
    EXPECT_FLOAT_EQ(dim->color.a, dimmed) << "ready for the next screen";
  }
  /// Carries a tool away from its target and lets it go there.
  void MissWith(Ref<Node> tool, Vec2 away, Ref<Bone2D::Armature> keeper) {
    // Waiting for the hand makes sure that the tool can be picked up. The sounds are cleared after
    // the wait, so a miss heard earlier cannot satisfy the check.
    AwaitHand(ui->handTip);
    SoundsPlayed().clear();
    Drag(PointOf(tool), ToScreen(away));
    Step();
    EXPECT_THAT(SoundsPlayed(), Contains(Stagehand::kMissSound));
    EXPECT_TRUE(Plays(keeper, Stagehand::kMissAnswer));
  }
  // Both ends are looked up under bg2, because bg has a "Pao" of its own, which holds the foam.
  void GiveToy(std::string_view name) { Deliver(view->bg2->Find("Toys")->Find(name), view->bg2->Find("Pao")); }

  Ref<GameViewController> view;
};

// One order of the two taps: the switch tried first, the one that puts it right, the baby's
// animations for the wrong and the right water, and the line spoken when the first switch is tried
// again.
struct TapOrder {
  std::string first, second, shock, relief, advice;
};

class Level1TapsTest : public Level1Test, public testing::WithParamInterface<TapOrder> {};

TEST_P(Level1TapsTest, TheOtherTapPutsTheWaterRight) {
  const auto& [first, second, shock, relief, advice] = GetParam();
  TapAsShown();
  AwaitHand(ui->handClickTip);
  Tap(Named(first));
  Tap(Named(second));  // While the tub fills, this is lost.
  EXPECT_TRUE(Plays(view->animBaby, shock));

  AwaitHand(ui->handClickTip);
  // After a wrong start the hint must point at the other switch.
  EXPECT_TRUE(Near(Vec2(ui->handClickTip->Position()), Vec2(Named(second)->Position())));
  // Repeating the same switch earns the advice and no progress; "Vo/16" is spoken once the water
  // is right, so it must not be heard yet.
  Tap(Named(first));
  RunFor(5);
  EXPECT_TRUE(Heard(advice));
  EXPECT_FALSE(Heard("Vo/16"));

  Tap(Named(second));
  EXPECT_TRUE(Plays(view->animBaby, relief));
  EXPECT_TRUE(RunUntil([this] { return Heard("Vo/16"); }));
  EXPECT_FALSE(view->bg->Find("Water")->IsActive());
}

// The cases are named after the switch tapped first, such as HotSwitchFirst.
INSTANTIATE_TEST_SUITE_P(, Level1TapsTest,
                         testing::Values(TapOrder{"HotSwitch", "ColdSwitch", "3_hot", "3_hot3", "Vo/15"},
                                         TapOrder{"ColdSwitch", "HotSwitch", "2_cold", "2_cold3", "Vo/12"}),
                         [](const auto& order) { return order.param.first + "First"; });

TEST_F(Level1Test, AChildWhoWaitsHearsTheStepTwiceMoreAndThenNudgesAndIsNeverLeftInSilence) {
  SoundsPlayed().clear();
  Tap(view->tools[0]);
  RunFor(3);
  // The last line told is the current instruction, the one that has to be repeated exactly twice
  // below.
  const std::vector<std::string> told = LinesSpoken();
  ASSERT_FALSE(told.empty());
  SoundsPlayed().clear();
  float quietSince = 0;
  std::size_t heard = 0;
  // Follows 45 s of waiting in tenths of a second. A sound heard at 10 s that lasts 2 s moves
  // quietSince to 12, so the next has to begin by about 20. Taking the maximum keeps a short sound
  // from hiding a longer one that is still playing, and the index heard makes each sound count
  // once.
  for (float waited = 0; waited < 45; waited += 0.1f) {
    RunFor(0.1f);
    for (; heard < SoundsPlayed().size(); ++heard) {
      quietSince = std::max(quietSince, waited + AudioClip::Load(SoundsPlayed()[heard]).Length());
    }
    ASSERT_LE(waited - quietSince, 8) << "silent at " << waited << " s";
  }
  EXPECT_THAT(LinesSpoken(), ElementsAre(told.back(), told.back()));
  EXPECT_THAT(SoundsPlayed(), Contains("UI/nudge").Times(testing::Ge(2)));
}

TEST_F(Level1Test, SkippingTheStorySilencesItAndABathToyAnswersOnce) {
  EXPECT_FALSE(view->startStory);
  // The story stops after its first line, and the bath instruction follows directly.
  EXPECT_THAT(LinesSpoken(), ElementsAre("Vo/level1/stories/start_1", "Vo/level1/step_bath"));
  Tap(view->bg->Find("Duck/Touch"));
  RunFor(2);
  Tap(view->bg->Find("Duck/Touch"));
  RunFor(0.1f);
  // The second tap comes about 2 s after the first and must add no further quack to the count.
  EXPECT_EQ(std::ranges::count(SoundsPlayed(), "Tool/duck"), 1);
}

TEST_F(Level1Test, SoapThatIsPutDownKeepsItsFoamAndGetsItsHandBack) {
  RunTheBath();
  const Ref<Node> foam = view->bg->Find("Pao");
  Bring(Named("SoapTool"), Named("BabyTarget")->Position());
  Rub(1);
  Release();
  // The hand is still hidden at the moment of release and returns within a second.
  EXPECT_FALSE(ui->handTip->IsActive());
  const int blobs = foam->ChildCount();
  // A full soaping makes 30 blobs, so these bounds show that one second of rubbing has begun the
  // work and not finished it.
  EXPECT_THAT(blobs, testing::AllOf(testing::Gt(5), testing::Lt(20)));
  RunFor(1);
  EXPECT_TRUE(ui->handTip->IsActive());
  EXPECT_EQ(foam->ChildCount(), blobs);

  // The progress bar has to vanish within a second after each of the three tools.
  const auto barHasGone = [this] { return RunUntil([this] { return !view->progress->background->IsLive(); }, 1); };
  RubUntilTaken(Named("SoapTool"));
  EXPECT_EQ(foam->ChildCount(), 30);
  EXPECT_TRUE(barHasGone());
  RubUntilTaken(Named("ShowerTool"));
  EXPECT_EQ(foam->ChildCount(), 0);
  EXPECT_TRUE(barHasGone());
  RubUntilTaken(Named("TowelTool"));
  EXPECT_TRUE(barHasGone());

  AwaitHand(ui->handClickTip);
  // The bow is not the garment whose turn it is, so tapping it must stay without a sound.
  Tap(Named("Bow"));
  Step();
  EXPECT_FALSE(Heard("Tool/click")) << "The garments go on in order";
}

TEST_F(Level1Test, FoamRisesWhereTheSoapRubs) {
  RunTheBath();
  const Ref<Node> soap = Named("SoapTool");
  // The point is offset by (0.6, -0.8), which is exactly 1 unit from the baby's centre. Foam that
  // rose at the centre would miss the 0.3 limit below by far.
  Bring(soap, Vec2(Named("BabyTarget")->Position()) + Vec2(0.6f, -0.8f));
  const Ref<Node> foam = view->bg->Find("Pao");
  // Blobs may already rise while the soap is being carried in. They lie along its path, so they
  // are left out of the distance check.
  const int onTheWay = foam->ChildCount();
  Rub(1);
  ASSERT_GT(foam->ChildCount(), onTheWay + 5);
  for (int index = onTheWay; index < foam->ChildCount(); ++index) {
    const Ref<Node> blob = foam->Child(index);
    EXPECT_LT(glm::distance(Vec2(blob->Position()), Vec2(soap->Position())), 0.3f);
    EXPECT_FLOAT_EQ(blob->Position().z, soap->Position().z - 1) << "in front of the soap";
  }
  Release();
}

TEST_F(Level1Test, EveryRubOfTheTowelShakesOffFewerDrops) {
  RunTheBath();
  RubUntilTaken(Named("SoapTool"));
  RubUntilTaken(Named("ShowerTool"));
  const Ref<ParticleSystem> drops = Named("TowelTool")->InChildren<ParticleSystem>();
  Bring(Named("TowelTool"), Named("BabyTarget")->Position());
  std::vector<float> rates;
  // The four strokes belong to one hold, and the rate of the drops is noted after each.
  for (int stroke = 0; stroke < 4; ++stroke) {
    Rub(0.4f);
    EXPECT_TRUE(drops->IsPlaying());
    rates.push_back(drops->rate);
  }
  // The sort check lets equal neighbours pass, so the search for equal neighbours is needed as
  // well; together they demand a strict fall. Rates of 8, 6, 6, 4 would pass the first and fail
  // the second.
  EXPECT_TRUE(std::ranges::is_sorted(rates, std::greater<>())) << "fewer";
  EXPECT_TRUE(std::ranges::adjacent_find(rates) == rates.end()) << "at every stroke";
  EXPECT_GT(rates.back(), 0);
  Release();
}

TEST_F(Level1Test, TheDimLiftsAsTheWashingLineGoes) {
  RunTheBath();
  // The tools come in this order, and the three garments can be put on after the towel.
  for (const char* tool : {"SoapTool", "ShowerTool", "TowelTool"}) RubUntilTaken(Named(tool));
  for (int garment = 0; garment < 3; ++garment) TapAsShown();
  ExpectTheDimToLiftWith(view->bg->Find("baby"));
  EXPECT_TRUE(RunUntil([this] { return view->StepsDone() == 1; }));
}

TEST_F(Level1Test, CorinAnswersASoapLetGoShortOfTheBabyInTheBathroom) {
  // The order is fixed here: the bathroom keeper first, then the one in the bedroom.
  EXPECT_THAT(view->watchers, ElementsAre(view->keeperBath, view->keeperRoom));
  RunTheBath();
  // The point lies near the lower left corner of the screen, away from the baby, so letting go
  // there is a miss.
  MissWith(Named("SoapTool"), {-3, -5}, view->keeperBath);
}

TEST_F(Level1Test, CorinAnswersAQuiltLetGoShortOfTheBedInTheBedroom) {
  SkipTo(4);
  // The same miss as with the soap, but now the keeper in the bedroom has to answer.
  MissWith(Named("QuiltTool"), {-3.3f, -5.3f}, view->keeperRoom);
}

TEST_F(Level1Test, AFingerThatRestsWithTheSoapIsShownHowToRub) {
  RunTheBath();
  Bring(Named("SoapTool"), Named("BabyTarget")->Position());
  // One second of rest is not enough to bring the hand back, while two seconds are. A short rub
  // then hides it again.
  RunFor(1);
  EXPECT_FALSE(ui->handTip->IsActive());
  RunFor(1);
  EXPECT_TRUE(ui->handTip->IsActive());
  Rub(0.2f);
  EXPECT_FALSE(ui->handTip->IsActive());
}

TEST_F(Level1Test, ACarpetLiesWhereItIsDroppedOnTheFreeFloorAndPartsFitInAnyOrder) {
  SkipTo(1);
  // The floor is made of several areas, and one of them has to hold the whole carpet. Each corner
  // is moved inwards by 0.001, so that a carpet pushed exactly against an edge does not fail
  // through rounding.
  const auto onTheFloor = [this](Ref<Node> carpet) {
    const Rect drawn = carpet->Get<SpriteRenderer>()->Bounds();
    return std::ranges::any_of(view->bg2->Find("Floor")->Children(), [&](Ref<Node> area) {
      const Rect floor = area->Get<Collider>()->Bounds();
      return floor.Contains(drawn.Min() + Vec2(1e-3f)) && floor.Contains(drawn.Max() - Vec2(1e-3f));
    });
  };
  const struct {
    Vec2 dropOffset;     ///< From the carpet's outline.
    bool liesAsDropped;  ///< Or is held back on the floor.
  } drops[]{
      {{0.4f, 0.15f}, true},    // Near its outline, which does not pull it in.
      {{-2.8f, -0.9f}, false},  // Over the toy box and the slippers.
      {{0, 6}, false},          // Up on the wall.
  };
  for (std::size_t index = 0; index < std::size(drops); ++index) {
    const Ref<Node> carpet = view->toolsof2.at(index);
    const Vec2 drop = Vec2(Named("Outline" + std::to_string(index + 1))->Position()) + drops[index].dropOffset;
    Bring(carpet, drop);
    RunFor(0.3f);
    Release();
    RunFor(1);
    // The tolerance of 0.05 is far below the first offset of 0.4, so a carpet that was pulled to
    // its outline would not count as lying where it was dropped.
    EXPECT_EQ(static_cast<bool>(Near(Vec2(carpet->Position()), drop, 0.05f)), drops[index].liesAsDropped)
        << carpet->name;
    EXPECT_TRUE(onTheFloor(carpet)) << carpet->name;
    const Vec2 laid = carpet->Position();
    // A laid carpet must not follow another drag, even one to a place on the screen that was not
    // tried before.
    Drag(PointOf(carpet), ToScreen({0, -4}));
    EXPECT_TRUE(Near(Vec2(carpet->Position()), laid)) << carpet->name << " is laid for good";
  }

  const Ref<Node> tray = view->bg2->Find("Part");
  // This is a reference, so the checks below read the slot's present opacity and not a copy taken
  // here.
  const Color& fish = On<Bone2D::Armature>("bellanim")->GetSlot("fish")->color;
  // The fish is held over the star's place: it shows there half transparent, but letting go must
  // not fit it, and the opacity returns to 0.
  Bring(tray->Find("Fish"), Named("StarPlace")->Position());
  EXPECT_FLOAT_EQ(fish.a, 0.5f);
  Release();
  RunFor(1);
  EXPECT_EQ(fish.a, 0);
  for (const std::string part : {"Fish", "Bell", "Star"}) {
    EXPECT_FALSE(view->bg2->Find("bell")->IsActive());
    Deliver(tray->Find(part), Named(part + "Place"));
    RunFor(0.6f);
    // The praise comes with the second part, so it is missing after the fish and has been heard
    // from the bell onwards. The bell node has to stay inactive until all three parts are in.
    EXPECT_EQ(Heard("Vo/m_great"), part != "Fish");
  }
  EXPECT_EQ(fish.a, 1);
  TapAsShown();
  EXPECT_TRUE(RunUntil([this] { return view->StepsDone() == 2; }));
}

TEST_F(Level1Test, SheKeepsTheLastOutfitWithItsHatAndAChoiceSheCannotWearBlocksNothing) {
  SkipTo(2);
  AwaitHand(ui->handClickTip);
  // The message is sent directly with 99, an outfit that the wardrobe does not have. It has to be
  // logged, and input must stay open for the real choices that follow.
  const std::array<Argument, 2> unknown{Owner(Named("icon_cloth_1")), 99};
  view->node()->Send("OnChangeClothes", Arguments(unknown));
  EXPECT_TRUE(Logged("icon_cloth_1 names nothing"));
  EXPECT_FALSE(IsBlocked());
  for (const char* name : {"icon_cloth_2", "icon_cloth_4"}) {
    Tap(Named(name));
    RunFor(0.6f);
  }
  for (int tap = 0; tap < 3; ++tap) TapAsShown();  // The tick, the first pacifier, the tick.
  ExpectTheDimToLiftWith(view->animBaby3->node());
  EXPECT_TRUE(RunUntil([this] { return view->StepsDone() == 3; }));
  // Outfit 2 was tried first and 4 last, so body and hat both have to show display 4, while the
  // pacifier shows the first, index 0.
  EXPECT_EQ(view->animBg2->GetSlot("Babyclothe_0")->DisplayIndex(), 4);
  EXPECT_EQ(view->animBg2->GetSlot("hat")->DisplayIndex(), 4);
  EXPECT_EQ(view->animBg2->GetSlot("Milk_1")->DisplayIndex(), 0);
  EXPECT_FALSE(view->blackMask->IsActive());
}

TEST_F(Level1Test, TheOutfitThatSheChoseIsWhatSheWearsInTheGamesInBedAndInTheFinishStory) {
  SkipTo(2);
  AwaitHand(ui->handClickTip);
  Tap(Named("icon_cloth_3"));
  RunFor(0.6f);
  for (int tap = 0; tap < 3; ++tap) TapAsShown();
  ASSERT_TRUE(RunUntil([this] { return view->StepsDone() == 3; }));
  // The wardrobe's display of the outfit, and of its hat, shown in a rig's slots of the same names.
  const auto wears = [](const Rig& baby) {
    const Ref<RigSlot> outfit = baby.FindSlot("Babyclothe_0");
    const Ref<RigSlot> hat = baby.FindSlot("hat");
    return outfit && hat && outfit->DisplayIndex() == 3 && outfit->CurrentDisplay()->IsActiveSelf() &&
           hat->DisplayIndex() == 3;
  };

  // Her milk, and the games of the toy box; the check-up leaves her tummy bare.
  for (const char* name : {"MakeMilkPopup", "MakeGrindPopup", "MakePickPopup", "MakeRepairPopup"}) {
    const Ref<MiniGame> game = MiniGame::Show<MiniGame>(name);
    ASSERT_TRUE(game) << name;
    RunFor(1);
    const auto rigs = game->node()->AllInChildren<Bone2D::Armature>(Search::All);
    // A popup can hold several rigs, and one that wears the outfit is enough.
    EXPECT_TRUE(std::ranges::any_of(rigs, [&](Ref<Bone2D::Armature> rig) { return wears(*rig); })) << name;
    game->Close();
    // The next game is opened once this one has gone and input is free again.
    ASSERT_TRUE(RunUntil([&] { return !game && !IsBlocked(); })) << name;
  }

  // Marking the last two steps done by hand completes the level, which leads on to the finish
  // story.
  view->SetToolDone(view->tools[3]);
  view->SetToolDone(view->tools[4]);
  EXPECT_TRUE(wears(*view->animBg2)) << "in bed";
  ASSERT_TRUE(RunUntil([this] { return Heard("Vo/level1/stories/finish_1"); }, 10));
  RunFor(1);
  EXPECT_TRUE(wears(*view->finishStory->node()->Find("Story")->Get<Skeleton>())) << "in the finish story";
}

TEST_F(Level1Test, TheMilkGameCanBeOpenedAgainAndTheBottleIsDrunkOnce) {
  SkipTo(3);
  // The popup is looked up anew each time, because closing destroys it and opening makes another.
  const auto game = [this] { return ui->InChildren<BasePopUp>(); };
  RunFor(2);
  game()->Close();
  ASSERT_TRUE(RunUntil([&] { return !game() && !IsBlocked(); }));
  Tap(view->tools[3]);
  ASSERT_TRUE(game());
  RunFor(2);
  game()->Close();
  RunFor(2);

  // Stands in for winning the game, so that the test goes straight on to the bottle.
  view->OnEndOfMakeMilk();
  const Ref<Node> bottle = Named("BottleTool");
  Deliver(bottle, Named("BottleTarget"));
  // Keeps pressing the bottle while the baby drinks; it must not be picked up again, and the step
  // must still count once. The time limit ends the loop if the step never finishes, and the check
  // after it then fails.
  while (view->StepsDone() < 4 && Time::Now() < 60) {
    Press(bottle);
    Step();
    EXPECT_FALSE(bottle->Get<Draggable>()->IsHeld());
    Release();
  }
  EXPECT_EQ(view->StepsDone(), 4);
  EXPECT_EQ(bottle->Find("hun")->Get<Image>()->FillAmount(), 0);

  // Drowsy after her milk, she has her pacifier back for most of the time, and lets it go only to yawn.
  const Ref<Node> pacifier = view->animBg2->GetSlot("Milk_1")->node();
  int frames = 0;
  int withPacifier = 0;
  // The condition stays false on purpose, so RunUntil runs the full 6 s and serves to look at
  // every frame. A pacifier larger than half its size counts as in place, which must hold for more
  // than half of the frames but not for all.
  RunUntil(
      [&] {
        ++frames;
        withPacifier += pacifier->LocalScale().x > 0.5f;
        return false;
      },
      6);
  EXPECT_GT(withPacifier, frames / 2);
  EXPECT_LT(withPacifier, frames);
}

TEST_F(Level1Test, AMilkGameThatCannotBeOpenedIsPassedOverAndTheBottleStillComes) {
  // The template has to be replaced before SkipTo opens the step that needs it.
  DefineTemplate("MakeMilkPopup", "broken: true");
  SkipTo(3);
  EXPECT_TRUE(Logged("as if \"MakeMilkPopup\" had been played"));
  EXPECT_TRUE(Logged("MakeMilkPopup"));
  EXPECT_FALSE(ui->InChildren<BasePopUp>());

  const Ref<Node> bottle = Named("BottleTool");
  // The bottle must arrive by itself, without a game having been played.
  ASSERT_TRUE(RunUntil([&] { return bottle->IsActive() && !IsBlocked(); }, 3));
  Deliver(bottle, Named("BottleTarget"));
  EXPECT_TRUE(RunUntil([this] { return view->StepsDone() == 4; }, 10));
}

TEST_F(Level1Test, AWrongToyGoesBackEachTimeAndNoToyMovesAfterTheThird) {
  TuckIn();
  AwaitHand(ui->handTip);
  const Ref<Node> boat = view->bg2->Find("Toys/boat");
  // The home position is noted before the first try, because the boat has to return to exactly
  // this place after each one.
  const Vec3 home = boat->LocalPosition();
  for (int tries = 1; tries <= 2; ++tries) {
    GiveToy("boat");
    EXPECT_TRUE(Plays(view->animBg2, "3_cry"));
    RunFor(1);
    // The count has to grow with the tries: one refusal after the first, two after the second.
    EXPECT_EQ(std::ranges::count(SoundsPlayed(), "Vo/46"), tries);
    EXPECT_TRUE(Near(boat->LocalPosition(), home));
  }

  SoundsPlayed().clear();
  // The order matters here: the boat, refused twice as the first toy, is right as the third.
  for (const char* toy : {"teddy", "whale", "boat"}) GiveToy(toy);
  ASSERT_TRUE(RunUntil([] { return !IsBlocked(); }));
  for (const Ref<SpriteDrag> toy : boat->Parent()->AllInChildren<SpriteDrag>()) {
    EXPECT_FALSE(toy->CanBePickedUp());
    // Plays a hover that arrives after the third toy. It must not bring the refusal "Vo/46" once
    // more.
    view->Start(view->OnToolToyHover(toy));
  }
  RunFor(0.1f);
  EXPECT_THAT(LinesSpoken(), testing::IsSupersetOf({"Vo/47", "Vo/29_1", "Vo/35"}));
  EXPECT_THAT(LinesSpoken(), Not(Contains("Vo/46")));
}

TEST_F(Level1Test, TheMusicBoxIsWoundOverSeveralTries) {
  TuckIn();
  for (const char* toy : {"teddy", "whale", "boat"}) GiveToy(toy);
  // Each call is a separate hold: wait for the hand, grip the knob, turn it, let go and pause for
  // a second.
  const auto wind = [this](float seconds) {
    AwaitHand(ui->handTip);
    Press(Named("Knob"));
    Rub(seconds, {}, 60);
    Release();
    RunFor(1);
  };
  wind(1.5f);
  EXPECT_FALSE(Named("circleAnim")->IsActive());
  EXPECT_FALSE(Heard("Tool/music_box"));
  // 1.2 s is shorter than the 1.5 s that was not enough, so the music can start only if the first
  // winding was kept and the two add up to 2.7 s.
  wind(1.2f);
  EXPECT_TRUE(Heard("Tool/music_box"));
  EXPECT_FALSE(ui->handTip->IsActive());
  EXPECT_TRUE(RunUntil([this] { return Heard("Vo/level1/stories/finish_1"); }));
}

TEST_F(Level1Test, AnInstructionIsNotSpokenOnceItHasBeenCarriedOut) {
  TuckIn();
  SoundsPlayed().clear();
  // The quilt has just been delivered, so an instruction about it that was still waiting to be
  // spoken must be dropped during this time.
  RunFor(1.5f);
  EXPECT_THAT(LinesSpoken(), IsEmpty());
}

}  // namespace
}  // namespace tavi::Level1
