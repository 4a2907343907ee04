// What a straight play by the automatic player does not show: the timed skips, the other ways and the mended faults.

#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "frame/pages/block_layer.h"
#include "frame/util/skeleton_anim_extensions.h"
#include "level2/hair/make_hair_popup.h"
#include "level2/legspa/make_leg_spa_popup.h"
#include "level2/level_page_manager.h"
#include "level2/shoes/make_shooes_popup.h"
#include "levelframe/story/level_story.h"
#include "support/level_player.h"
#include "tools/drag/ui_tool_complete_check.h"

namespace tavi::Level2 {
namespace {

class Level2Test : public LevelPlayer {
 protected:
  Level2Test() {
    SkipToFirstStep("Level2");
    view = LevelPageManager::Instance->gameViewController;
  }

  /// As a mini-game's end would, with the steps before it marked done.
  // Step 2's costume bar, and its third outfit chosen once the bar has come in.
  void ChooseTheThirdOutfit() {
    DoneUpTo(1);
    Tap(view->tools[1]);
    const Ref<Node> icon = Named("icon_clothes_3");
    ASSERT_TRUE(RunUntil([icon] { return icon->IsActive() && !IsBlocked(); }, 10));
    RunFor(2.5f);
    Tap(icon);
    RunFor(1.5f);
  }

  void DoneUpTo(int steps) {
    view->HideHandClickTip();
    for (int done = 0; done < steps; ++done) view->SetToolDone(view->tools[done]);
    RunFor(3);
  }
  void PressNext() {
    const Ref<Node> next = Named("Next");
    ASSERT_TRUE(RunUntil([next] { return next->IsActive() && next->LocalScale().x > 0.4f && !IsBlocked(); }, 15));
    RunFor(0.8f);  // It grows in.
    Tap(next);
  }

  /// The first three passages, as the ends of the first three steps tell them.
  void TellThreePassages() {
    view->Start(view->EndOfTool1());
    ASSERT_TRUE(RunUntil([this] { return Heard("Vo/level2/stories/middle_1"); }));
    PressNext();
    ASSERT_TRUE(RunUntil([this] { return Heard("Vo/level2/stories/middle_3"); }, 15));
    PressNext();
    RunFor(3);
    EXPECT_EQ(view->StepsDone(), 1);

    for (const auto& [end, left] :
         {std::pair(&GameViewController::EndOfShoes, 5), {&GameViewController::EndOfLegSpa, 2}}) {
      (view.Get()->*end)();
      for (int row = 0; row < 3; ++row) PressNext();
      ASSERT_TRUE(RunUntil([this] { return view->midStory->node()->LocalScale().x == 0; }, 5)) << left;
      EXPECT_EQ(view->midStory->LinesLeft(), left);
    }
    RunFor(3);
    EXPECT_EQ(view->StepsDone(), 3);
  }
  int StoryTavisSlot(std::string_view slot) const {
    return GameUtils::SkeletonAnimExtensions::GetSlot(view->skeAnim1, slot)->DisplayIndex();
  }

  Ref<GameViewController> view;
};

// Moving the breakfast passage on by hand drops its timed skip, which would otherwise end step 1 a second time.
TEST_F(Level2Test, TheBreakfastPassageEndsOnceWhetherItIsSkippedByHandOrByTime) {
  view->Start(view->EndOfTool1());
  ASSERT_TRUE(RunUntil([this] { return Heard("Vo/level2/stories/middle_1"); }));
  PressNext();
  ASSERT_TRUE(RunUntil([this] { return view->midStory->LinesLeft() == 9; }));  // Eating.
  view->midStory->Skip();
  RunFor(14);
  EXPECT_EQ(view->midStory->LinesLeft(), 8);
  EXPECT_EQ(view->StepsDone(), 0) << "the last line of the passage waits for Next";
  EXPECT_EQ(view->bg->LocalScale().x, 0);

  PressNext();
  RunFor(3);
  EXPECT_EQ(view->StepsDone(), 1);
  EXPECT_EQ(view->bg->LocalScale().x, 1);
  EXPECT_EQ(view->midStory->node()->LocalScale().x, 0);
  EXPECT_EQ(view->midStory->LinesLeft(), 8) << "kept for the next passage";
}

// She has her bowl in her hands from the thank-you to the "All gone!", which shows it empty; then the race has no bowl,
// and the bowl on the garden's table is empty too.
TEST_F(Level2Test, SheEatsFromTheBowlInHerHandsAndLeavesItEmpty) {
  const auto bowl = [](Ref<Skeleton> rig) { return GameUtils::SkeletonAnimExtensions::GetSlot(rig, "bowl"); };
  const Ref<Skeleton> table = view->bg->Find("tool1/taviEat_anim")->Get<Skeleton>();
  const int full = bowl(view->skeAnim1)->FindDisplay("full"), empty = bowl(view->skeAnim1)->FindDisplay("empty");
  ASSERT_GE(full, 0);
  ASSERT_GE(empty, 0);
  EXPECT_EQ(bowl(table)->DisplayIndex(), bowl(table)->FindDisplay("full")) << "breakfast is on the table";
  EXPECT_LT(StoryTavisSlot("bowl"), 0);

  view->Start(view->EndOfTool1());
  ASSERT_TRUE(RunUntil([this] { return Heard("Vo/level2/stories/middle_1"); }));
  EXPECT_EQ(StoryTavisSlot("bowl"), full);
  PressNext();
  ASSERT_TRUE(RunUntil([this] { return view->midStory->LinesLeft() == 9; }));  // Eating.
  RunFor(2);
  EXPECT_EQ(StoryTavisSlot("bowl"), full);
  EXPECT_GE(StoryTavisSlot("spoon"), 0);
  ASSERT_TRUE(RunUntil([this] { return Heard("Vo/level2/stories/middle_3"); }, 15));
  EXPECT_EQ(StoryTavisSlot("bowl"), empty) << "All gone!";
  EXPECT_LT(StoryTavisSlot("spoon"), 0);
  PressNext();
  RunFor(3);
  ASSERT_EQ(view->StepsDone(), 1);
  EXPECT_EQ(bowl(table)->DisplayIndex(), bowl(table)->FindDisplay("empty")) << "and the one on the table";

  view->EndOfShoes();
  ASSERT_TRUE(RunUntil([this] { return Heard("Vo/level2/stories/middle_4"); }, 5));
  EXPECT_LT(StoryTavisSlot("bowl"), 0) << "she runs without it";
}

TEST_F(Level2Test, EatingEndsTheBreakfastPassageByItselfAndTheNextPassagesHandBack) { TellThreePassages(); }

// The brow pencil's end at three steps tells the steam passage, in the robe, and that ends the steam step.
TEST_F(Level2Test, ThePencilAtThreeStepsTellsTheSteamPassageInTheRobeAndEndsTheSteamStep) {
  TellThreePassages();
  EXPECT_NE(StoryTavisSlot("Mbody0"), 13) << "her running clothes until then";
  view->Start(view->EndOfTool1());
  ASSERT_TRUE(RunUntil([this] { return Heard("Vo/level2/stories/middle_10"); }, 5));
  EXPECT_EQ(StoryTavisSlot("Mbody0"), 13) << "the robe";
  EXPECT_EQ(StoryTavisSlot("Mtrousers1"), 15) << "its hem";
  EXPECT_LT(StoryTavisSlot("MsleevesL10"), 0);
  PressNext();
  PressNext();
  RunFor(4);
  EXPECT_EQ(view->StepsDone(), 4);
  EXPECT_EQ(view->midStory ? view->midStory->LinesLeft() : 0, 0);
  EXPECT_TRUE(view->animTaviSteam->node()->IsActive()) << "in the robe in the garden too, for the rub";
  EXPECT_FALSE(view->animTaviSports->node()->IsActive());
  EXPECT_EQ(view->bg->LocalScale().x, 1);

  // The bath cap of a steam game opened before the pencil and finished after it has no passage left to tell.
  view->Start(view->OnEndOfHat());
  RunFor(3);
  EXPECT_EQ(view->StepsDone(), 4);
  EXPECT_EQ(view->bg->LocalScale().x, 1);
}

TEST_F(Level2Test, AnOutfitDressesAllThreeTavisAlikeAndTheTickGoesOnToTheHair) {
  ASSERT_NO_FATAL_FAILURE(ChooseTheThirdOutfit());

  const Ref<Bone2D::Armature> sports = view->animTaviSports, steam = view->animTaviSteam;
  const auto onSkeleton = [this](std::string_view slot) {
    return GameUtils::SkeletonAnimExtensions::GetSlot(view->skeAnim1, slot)->DisplayIndex();
  };
  const int body = sports->GetSlot("Mbody0")->FindDisplay("Mbody3");
  const int feet = sports->GetSlot("MfootL0_2")->FindDisplay("MfootL3_1");
  for (const std::string_view slot : {"Mbody0", "Mtrousers1", "MlegL0", "MlegR0", "Mbody13_1", "MsleevesL10"}) {
    EXPECT_EQ(sports->GetSlot(slot)->DisplayIndex(), onSkeleton(slot)) << slot;
    EXPECT_EQ(sports->GetSlot(slot)->DisplayIndex(), steam->GetSlot(slot)->DisplayIndex()) << slot;
  }
  EXPECT_EQ(sports->GetSlot("Mbody0")->DisplayIndex(), body);
  EXPECT_EQ(sports->GetSlot("Mtrousers1")->DisplayIndex(), 2);
  EXPECT_EQ(sports->GetSlot("MlegL0")->DisplayIndex(), 3);
  EXPECT_LT(sports->GetSlot("Mbody13_1")->DisplayIndex(), 0) << "hidden below 13";
  EXPECT_LT(sports->GetSlot("MsleevesR10")->DisplayIndex(), 0) << "hidden below 10";
  EXPECT_EQ(sports->GetSlot("MfootR0_1")->DisplayIndex(), feet);
  EXPECT_EQ(steam->GetSlot("MfootR0_1")->DisplayIndex(), feet + 1) << "shod";
  EXPECT_EQ(onSkeleton("MfootL0_2"), feet + 1);
  ASSERT_TRUE(Named("CloseBtn")->IsActive()) << "the tick";

  Tap(Named("CloseBtn"));
  RunFor(0.3f);
  sports->PlayAnimation("twirl");  // As a last outfit's answer may come in the middle of her stretch.
  EXPECT_TRUE(RunUntil([] { return static_cast<bool>(Node::FindByName("MakeHairPopup")); }, 5));
}

// The Tavi who leans in at a close-up's edge, and her legs in it, wear what she chose in the garden.
TEST_F(Level2Test, TheCloseUpsDressTaviAsSheIsDressedInTheGarden) {
  ASSERT_NO_FATAL_FAILURE(ChooseTheThirdOutfit());
  const Ref<Bone2D::Armature> garden = view->animTaviSports;

  const Ref<MakeShooesPopup> shoes = BasePopUp::Show<MakeShooesPopup>("MakeShooesPopup");
  RunFor(3);  // It opens, and then dresses her.
  for (const std::string_view slot : {"Mbody0", "Mtrousers1"}) {
    EXPECT_EQ(shoes->animTavi->GetSlot(slot)->DisplayIndex(), garden->GetSlot(slot)->DisplayIndex()) << slot;
  }
  EXPECT_EQ(shoes->animFoot->GetSlot("shorts")->DisplayIndex(), 2) << "outfit 3's shorts";
  shoes->Close();
  ASSERT_TRUE(RunUntil([shoes] { return !shoes; }, 5));

  const Ref<MakeLegSpaPopup> spa = BasePopUp::Show<MakeLegSpaPopup>("MakeLegSpaPopup");
  RunFor(3);  // It opens, and then dresses her.
  EXPECT_EQ(spa->animLeg->GetSlot("hem")->DisplayIndex(), 2);
  EXPECT_EQ(spa->animTavi->GetSlot("Mbody0")->DisplayIndex(), garden->GetSlot("Mbody0")->DisplayIndex());
}

// The bobbles of the hair game stay in on the grass and in the story, and she goes home in the evening story as she
// was dressed on the grass.
TEST_F(Level2Test, SheKeepsHerBobblesAndGoesHomeInHerRunningClothes) {
  ASSERT_NO_FATAL_FAILURE(ChooseTheThirdOutfit());
  const Ref<Bone2D::Armature> sports = view->animTaviSports;
  const int three = sports->GetSlot("MHairTies")->FindDisplay("three");
  ASSERT_GE(three, 0);
  EXPECT_LT(sports->GetSlot("MHairTies")->DisplayIndex(), 0) << "none before the hair game";

  view->Start(view->OnEndOfHair());
  RunFor(0.5f);
  EXPECT_EQ(sports->GetSlot("MHairTies")->DisplayIndex(), three);
  EXPECT_EQ(view->animTaviSteam->GetSlot("MHairTies")->DisplayIndex(), three);
  EXPECT_EQ(StoryTavisSlot("MHairTies"), three);

  for (int step = 1; step < std::ssize(view->tools); ++step) view->SetToolDone(view->tools[step]);
  ASSERT_TRUE(RunUntil([this] { return Heard("Vo/level2/stories/finish_1"); }, 20));
  const auto onFinish = [this](std::string_view slot) {
    return GameUtils::SkeletonAnimExtensions::GetSlot(view->skeFinish, slot)->DisplayIndex();
  };
  EXPECT_EQ(onFinish("Mbody0"), sports->GetSlot("Mbody0")->FindDisplay("Mbody3")) << "outfit 3's top";
  EXPECT_EQ(onFinish("Mtrousers1"), 2) << "outfit 3's shorts";
  EXPECT_EQ(onFinish("MlegL0"), 3) << "outfit 3's socks";
  EXPECT_EQ(onFinish("MfootR0_1"), sports->GetSlot("MfootR0_1")->FindDisplay("MfootR3_2")) << "shod";
  EXPECT_EQ(onFinish("MHairTies"), three);
}

// The band of the sport step stays on in the stories after it. Under the hut's towel her bobbles and band are hidden,
// as in the steam game, and in the evening, the towel off, she wears them again.
TEST_F(Level2Test, SheKeepsHerBandInTheStoriesAndTheTowelCoversWhatIsUnderIt) {
  ASSERT_NO_FATAL_FAILURE(ChooseTheThirdOutfit());
  const auto bandOn = [](Ref<RigSlot> band) { return band->color.a > 0.5f; };
  const auto storyBand = [this] { return GameUtils::SkeletonAnimExtensions::GetSlot(view->skeAnim1, "MBathcap"); };
  const int three = view->animTaviSports->GetSlot("MHairTies")->FindDisplay("three");
  view->Start(view->OnEndOfHair());
  RunFor(3);
  const Ref<CollisionTriggerTool> band = view->SceneTool("BandTool");
  band->node()->SetActive(true);
  band->currentCollider = band->colliders[0];
  view->Start(view->OnToolBandHover(band));
  RunFor(2);
  EXPECT_TRUE(bandOn(view->animTaviSports->GetSlot("MBathcap")));
  EXPECT_TRUE(bandOn(storyBand())) << "the race and the herb soak";
  EXPECT_EQ(StoryTavisSlot("MHairTies"), three);

  for (int step = 1; step < 3; ++step) view->SetToolDone(view->tools[step]);
  RunFor(3);
  view->Start(view->OnToolSteamClick(view->checkTools[3]));  // The garden's Tavi goes, and the one at the hut comes.
  ASSERT_TRUE(RunUntil([this] { return view->animTaviSteam->node()->IsActive(); }, 3));
  view->SetToolDone(view->tools[3]);
  RunFor(3);
  view->Start(view->OnEndOfHat());
  RunFor(0.5f);
  for (const Ref<Bone2D::Armature> tavi : {view->animTaviSteam}) {
    EXPECT_EQ(tavi->GetSlot("MTowel")->DisplayIndex(), 0);
    EXPECT_LT(tavi->GetSlot("MHairTies")->DisplayIndex(), 0) << "under the towel";
    EXPECT_FALSE(bandOn(tavi->GetSlot("MBathcap"))) << "the towel's own band is over it";
  }
  EXPECT_EQ(StoryTavisSlot("MTowel"), 0);
  EXPECT_LT(StoryTavisSlot("MHairTies"), 0);
  EXPECT_FALSE(bandOn(storyBand()));

  view->SetToolDone(view->tools[4]);
  ASSERT_TRUE(RunUntil([this] { return Heard("Vo/level2/stories/finish_1"); }, 20));
  EXPECT_EQ(GameUtils::SkeletonAnimExtensions::GetSlot(view->skeFinish, "MHairTies")->DisplayIndex(), three);
  EXPECT_TRUE(bandOn(GameUtils::SkeletonAnimExtensions::GetSlot(view->skeFinish, "MBathcap")));
}

TEST_F(Level2Test, TheHairTiesStayOnEveryTaviOnceTheHairGameIsWon) {
  DoneUpTo(1);
  const int three = view->animTaviSports->GetSlot("MHairTies")->FindDisplay("three");
  EXPECT_LT(view->animTaviSports->GetSlot("MHairTies")->DisplayIndex(), 0);
  view->Start(view->OnEndOfHair());
  RunFor(1);
  for (const Ref<Bone2D::Armature> tavi : {view->animTaviSports, view->animTaviSteam}) {
    EXPECT_EQ(tavi->GetSlot("MHairTies")->DisplayIndex(), three) << tavi->node()->name;
  }
  EXPECT_EQ(StoryTavisSlot("MHairTies"), three);
  const Ref<MakeShooesPopup> shoes = BasePopUp::Show<MakeShooesPopup>("MakeShooesPopup");
  RunFor(3);
  EXPECT_EQ(shoes->animTavi->GetSlot("MHairTies")->DisplayIndex(), three);
}

TEST_F(Level2Test, TheHairGameClosedEarlyPointsBackAtTheSportTool) {
  DoneUpTo(1);
  const Ref<MakeHairPopup> hair = BasePopUp::Show<MakeHairPopup>("MakeHairPopup");
  RunFor(2);
  hair->Close();
  ASSERT_TRUE(RunUntil([hair] { return !hair; }, 5));
  AwaitHand(ui->handClickTip);
  EXPECT_TRUE(Near(Vec2(ui->handClickTip->Position()), Vec2(view->tools[1]->node()->Position()), 0.5f));
}

TEST_F(Level2Test, TheSteamToolOnceTheLookIsOnOpensTheGameAgainWithoutTheRobe) {
  DoneUpTo(3);
  view->animTaviSteam->ChangeSlotDisplayIndex("Mtrousers1", 15);
  Tap(view->tools[3]);
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Node::FindByName("MakeSteamPopup")); }, 3));
  EXPECT_FALSE(view->SceneTool("SteamClothesTool")->node()->IsActive());
  EXPECT_FALSE(view->animTaviSteam->node()->IsActive());
}

TEST_F(Level2Test, TheRobeDressesTheTaviAtTheHutAndTheTaviOfTheStoryAlike) {
  DoneUpTo(3);
  const Ref<CollisionTriggerTool> robe = view->SceneTool("SteamClothesTool");
  robe->node()->SetActive(true);
  robe->currentCollider = robe->colliders[0];
  view->Start(view->OnToolSteamClothesHover(robe));
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Node::FindByName("MakeSteamPopup")); }, 3));
  for (const std::string_view slot : {"Mbody0", "Mtrousers1", "MlegL0", "MfootR0_1", "MsleevesR10"}) {
    EXPECT_EQ(view->animTaviSteam->GetSlot(slot)->DisplayIndex(), StoryTavisSlot(slot)) << slot;
  }
  EXPECT_EQ(StoryTavisSlot("Mbody0"), 13);
}

// Over the bag, only a spoon that has scooped the pot pours.
TEST_F(Level2Test, AnEmptySpoonPoursNothingIntoTheBag) {
  DoneUpTo(2);
  const Ref<MakeLegSpaPopup> spa = BasePopUp::Show<MakeLegSpaPopup>("MakeLegSpaPopup");
  RunFor(2);
  spa->animStove->GetSlot("pot_salt2")->color = Color::White();  // Cooked.
  const Ref<CollisionTriggerTool> spoon = spa->Tool("SpoonTool");
  spoon->node()->SetActive(true);
  spoon->currentCollider = spoon->colliders[1];
  spa->Start(spa->OnToolSpoonHover(spoon));
  RunFor(3);
  EXPECT_FALSE(spoon->node()->Find("Part")->IsActive());
  EXPECT_TRUE(spoon->node()->IsActive()) << "it stays to scoop";
  EXPECT_FALSE(spa->InBottom("BagTool")->Get<Button>()->IsEnabled());
}

// Neither the spoon nor the clothes tool is in the garden, but a scene may offer them.
TEST_F(Level2Test, ASpoonScoopsFromTheBowlAndFeedsTavi) {
  view->bg->SetLocalScale(1);
  const Ref<Node> bowl = Make("{name: bowl, use: LevelTarget, position: [1, -3]}", view->bg);
  const Ref<Node> mouth = Make("{name: mouth, use: LevelTarget, position: [1, 1]}", view->bg);
  Make("{name: eatAnim, skeleton: [level2/tavi#eating, idle]}", view->bg);
  const Ref<CollisionTriggerTool> spoon =
      Make(R"({name: SpoonTool, use: SceneTool, sprite: level2/tavi#bandTool, position: [250, -350],
               CollisionTriggerTool: {}, children: [{name: food, active: false}, {name: powderPS, active: false}]})",
           view->sceneTools)
          ->Get<CollisionTriggerTool>();
  spoon->colliders = {bowl->Get<Collider>(), mouth->Get<Collider>()};
  RunFor(0.5f);
  spoon->currentCollider = spoon->colliders[1];
  view->Start(view->OnToolSpoonHover(spoon));
  RunFor(1);
  EXPECT_FALSE(spoon->node()->Find("food")->IsActiveSelf()) << "an empty spoon over the mouth does nothing";

  spoon->currentCollider = spoon->colliders[0];
  view->Start(view->OnToolSpoonHover(spoon));
  ASSERT_TRUE(RunUntil([spoon] { return spoon->node()->Find("food")->IsActiveSelf(); }, 2));
  RunFor(1);
  spoon->currentCollider = spoon->colliders[1];
  view->Start(view->OnToolSpoonHover(spoon));
  RunFor(1);
  EXPECT_TRUE(spoon->node()->Find("powderPS")->IsActiveSelf());
  EXPECT_FALSE(spoon->node()->Find("food")->IsActiveSelf());
  EXPECT_EQ(view->bg->Find("eatAnim")->Get<Skeleton>()->CurrentAnimation(), "2_eat");
  EXPECT_EQ(view->StepsDone(), 0) << "the spoon marks nothing";
}

TEST_F(Level2Test, AClothesToolDressesWennaAndEndsTheLastStep) {
  DoneUpTo(4);
  const Ref<CollisionTriggerTool> clothes =
      Make("{name: ClothesTool, use: SceneTool, sprite: level2/tavi#robeTool, CollisionTriggerTool: {}}",
           view->sceneTools)
          ->Get<CollisionTriggerTool>();
  clothes->colliders = {view->bg->Find("RobeTarget")->Get<Collider>()};
  RunFor(0.5f);
  clothes->currentCollider = clothes->colliders[0];
  view->Start(view->OnToolClothesHover(clothes));
  RunFor(2);
  EXPECT_TRUE(Heard("Vo/f_wenna_cool"));
  EXPECT_EQ(GameUtils::SkeletonAnimExtensions::GetSlot(view->animWenna2, "MRbody")->DisplayIndex(), 0);
  RunFor(4);  // Marked once celebrated.
  EXPECT_EQ(view->StepsDone(), 5);
}

}  // namespace
}  // namespace tavi::Level2
