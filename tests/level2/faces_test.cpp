// Tavi leans in at the edge of the close-ups of her breakfast, her feet and her legs, and answers what the child does.

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "frame/Bone2D/armature.h"
#include "level2/food/make_food_popup.h"
#include "level2/legspa/make_leg_spa_popup.h"
#include "level2/massage/make_massage_popup.h"
#include "level2/shoes/make_shooes_popup.h"
#include "level2/steam/make_steam_popup.h"
#include "support/hand_follower.h"
#include "tools/drag/collision_trigger_tool.h"
#include "tools/drag/draggable.h"

namespace tavi::Level2 {
namespace {

using testing::IsSupersetOf;

template <class Game>
class FaceTest : public HandFollower<Game> {
 protected:
  explicit FaceTest(std::string_view name) : HandFollower<Game>(name) {}

  /// Runs until `done`, noting each answer of hers as it starts.
  bool Watch(float seconds, const std::function<bool()>& done = [] { return false; }) {
    return this->RunUntil(
        [&] {
          Note();
          return done();
        },
        seconds);
  }
  void Note() {
    const Ref<Bone2D::Armature> tavi = Peek();
    const std::string& now = tavi->anims.at(static_cast<int>(tavi->AnimIndex()));
    if (answers.empty() || answers.back() != now) answers.push_back(now);
  }
  /// Takes the tool to the target, and holds it there.
  void Bring(Ref<Node> tool, Ref<Node> target) {
    Watch(3, [tool] { return tool->IsActive() && tool->Get<Draggable>()->CanBePickedUp(); });
    Watch(0.6f);  // It flies in.
    this->Press(tool);
    this->Step();
    this->Carry(tool->Get<Draggable>(), this->ToScreen(target->Position()));
  }
  void RubNoting(Ref<CollisionTriggerTool> tool, Ref<Node> target) {
    Bring(tool->node(), target);
    EXPECT_TRUE(this->Rub(6, [&] {
      Note();
      return !tool->drager()->IsHeld();
    }));
    this->Release();
  }

  Ref<Bone2D::Armature> Peek() const {
    if constexpr (std::is_same_v<Game, MakeSteamPopup>) {
      return this->game->taviPeek;
    } else {
      return this->game->animTavi;
    }
  }
  bool Saw(std::string_view answer) const { return std::ranges::count(answers, answer) > 0; }

  std::vector<std::string> answers;
};

class ShoesFace : public FaceTest<MakeShooesPopup> {
 protected:
  ShoesFace() : FaceTest("MakeShooesPopup") {}
};

TEST_F(ShoesFace, SheLeansInAndCheersAtHerNewShoe) {
  Watch(0.2f);
  TapAsShown();
  Watch(1.5f);
  EXPECT_THAT(answers, IsSupersetOf({"in", "cheer"}));
  EXPECT_EQ(answers.back(), "cheer");
}

class MassageFace : public FaceTest<MakeMassagePopup> {
 protected:
  MassageFace() : FaceTest("MakeMassagePopup") {}
};

// The rub tickles her once for each tool, however long it goes on; each tired point pressed makes her wince, then
// smile.
TEST_F(MassageFace, TheRubTicklesAndThePointsMakeHerWince) {
  Watch(2);  // The oil comes in.
  const Ref<CollisionTriggerTool> oil = game->Tool("OilTool");
  oil->currentCollider = oil->colliders[0];
  game->Start(game->OnToolOilHover(oil));
  EXPECT_TRUE(Watch(6, [this] { return game->InBg("WipeTool")->IsActive(); }));

  const Ref<CollisionTriggerTool> mitt = game->InBg("WipeTool")->Get<CollisionTriggerTool>();
  mitt->currentCollider = mitt->colliders[0];
  EXPECT_TRUE(Watch(6, [&] {
    game->Start(game->OnToolWipeHover(mitt));
    return game->InBg("PointTool")->IsActive();
  }));
  EXPECT_EQ(std::ranges::count(answers, "giggle"), 1);

  const Ref<CollisionTriggerTool> ball = game->InBg("PointTool")->Get<CollisionTriggerTool>();
  for (int point = 0; point < 2; ++point) {
    ball->currentCollider = ball->colliders[point];
    game->OnToolPointHover(ball);
    Watch(0.5f);
  }
  Watch(2.5f);
  EXPECT_THAT(answers, IsSupersetOf({"in", "watch", "giggle", "smile", "wince"}));
  EXPECT_EQ(answers.back(), "idle") << "relieved, she rests again";
}

class LegSpaFace : public FaceTest<MakeLegSpaPopup> {
 protected:
  LegSpaFace() : FaceTest("MakeLegSpaPopup") {}
};

// The warm bag on her foot makes her giggle as it first touches, and she cheers as the tired spot is gone.
TEST_F(LegSpaFace, TheWarmBagMakesHerGiggleAndThenCheer) {
  Watch(2);
  TapAsShown();  // The fire.
  Watch(0.5f);
  const Ref<CollisionTriggerTool> bag = game->InBottom("BagTool")->template Get<CollisionTriggerTool>();
  bag->node()->SetActive(true);
  bag->currentCollider = bag->colliders[0];
  EXPECT_TRUE(Watch(6, [&] {
    game->Start(game->OnToolBagHover(bag));
    return game->animLeg->GetSlot("foot_1")->color.a == 0;
  }));
  Watch(1);
  EXPECT_THAT(answers, IsSupersetOf({"in", "watch", "giggle", "cheer"}));
  EXPECT_EQ(std::ranges::count(answers, "giggle"), 1);
}

class FoodFace : public FaceTest<MakeFoodPopup> {
 protected:
  FoodFace() : FaceTest("MakeFoodPopup") {}
};

TEST_F(FoodFace, SheWatchesTheOatsPourAndLooksForwardToTheMilk) {
  const Ref<Node> bowl = game->InBg("BowlTarget");
  Watch(0.2f);
  FollowHand();
  Watch(3);
  Release();
  Bring(game->Tool("MilkTool")->node(), bowl);
  Watch(3);
  Release();
  EXPECT_THAT(answers, IsSupersetOf({"in", "watch", "smile", "yum"}));
}

class PencilFace : public FaceTest<MakeSteamPopup> {
 protected:
  PencilFace() : FaceTest("MakeEyebrowPopup") {}
};

// In the pencil game she leans in at the other edge, clear of the bar, and watches the grinder.
TEST_F(PencilFace, SheWatchesTheGrinderFromTheRightEdge) {
  Watch(0.2f);
  FollowHand();
  Watch(1);
  Release();
  TapAsShown();
  Watch(1);
  EXPECT_THAT(answers, IsSupersetOf({"in", "watch"}));
  EXPECT_GT(game->taviPeek->node()->Position().x, 0) << "on the right";
}

}  // namespace
}  // namespace tavi::Level2
