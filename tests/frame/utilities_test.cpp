/*
 * Checks the helper functions and helper components one area at a time. The pure rectangle,
 * shuffle and string functions are called directly; the rest act on nodes that Make builds from a
 * text description, so their results are read after Step or RunFor has given the components time
 * to act. The two skeleton tests share one rig, which DefineTestRig registers before a doll is
 * made from it.
 */
#include <algorithm>

#include "engine/graphics/camera.h"
#include "frame/Bone2D/armature.h"
#include "frame/resources/dynamic_asset.h"
#include "frame/resources/image_load_setting.h"
#include "frame/util/game_utils.h"
#include "frame/util/math_util.h"
#include "frame/util/placement.h"
#include "frame/util/skeleton_anim_extensions.h"
#include "support/game_test.h"
#include "support/test_rig.h"

namespace tavi {
namespace {

using namespace GameUtils::SkeletonAnimExtensions;
using UtilitiesTest = GameTest;

TEST_F(UtilitiesTest, RectanglesShufflesAndStrings) {
  // The negative width makes flipped span x from 0.5 to 1.5, so it covers a quarter of unit. The
  // rectangle touching shares just the edge x = 1 with unit, and a shared edge does not count as
  // an overlap.
  Rect unit{0, 0, 1, 1}, touching{1, 0, 1, 1}, flipped{1.5f, 0.5f, -1, 1};
  EXPECT_FALSE(MathUtil::Intersect(unit, touching));
  EXPECT_TRUE(MathUtil::Intersect(unit, flipped));
  EXPECT_EQ(flipped, (Rect{0.5f, 0.5f, 1, 1}));

  const std::vector items{1, 2, 3, 4, 5, 6, 7, 8}, shuffled = MathUtil::RandomSort(items);
  // A permutation check alone would accept an unshuffled copy, so the order has to differ as well.
  EXPECT_TRUE(shuffled != items && std::ranges::is_permutation(items, shuffled));

  using namespace GameUtils::StringExtensions;
  // With the flag set, FormerPart keeps one character of the separator, while LatterPart keeps the
  // whole of it. Where the separator occurs twice, LatterPart cuts at the last one.
  EXPECT_EQ(FormerPart("ab::cd", "::", true), "ab:");
  EXPECT_EQ(LatterPart("ab::cd::e", "::"), "e");
  EXPECT_EQ(LatterPart("ab::cd", "::", true), "::cd");
  // A separator at the very start, an empty separator and an absent one each give an empty string;
  // joining the results checks all three at once.
  EXPECT_EQ(LatterPart("::cd", "::") + LatterPart("ab", "") + FormerPart("ab", "c"), "");
  EXPECT_EQ(FirstCharToUpper("tavi"), "Tavi");
}

TEST_F(UtilitiesTest, ASkeletonPlayChainedFromACallbackKeepsItsOwn) {
  DefineTestRig();
  const auto doll = Make("skeleton: test#doll")->Get<Skeleton>();
  int ends = 0;
  const Callback<> count{this, [&] { ++ends; }};
  // The second play starts inside the end callback of the first, so finishing "reach" must not
  // wipe the callback that "grab" has just registered.
  PlayAnimation(doll, "reach", {this, [&] { PlayAnimation(doll, "grab", count); }});
  doll->Start(GameUtils::Util::DelayCall(1.5f, {this, [&] { CrossAnimation(doll, "sway", true); }}));
  RunFor(1.9f);
  EXPECT_EQ(ends, 0);
  RunFor(2);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(doll->CurrentAnimation(), GetAnimationNameByIndex(doll, 1));
}

TEST_F(UtilitiesTest, ASkeletonsSlotsChangeByIndexOrName) {
  DefineTestRig();
  const auto doll = Make("skeleton: test#doll")->Get<Skeleton>();
  ChangeSlotDisplay(doll, "hand", "fist");
  EXPECT_EQ(GetSlot(doll, "hand")->DisplayIndex(), 1);
  // Index -1 empties the slot. An unknown slot is ignored, but an unknown display in a known slot
  // throws, whether it is given by index or by name.
  ChangeSlotDisplay(doll, "hand", -1);
  EXPECT_FALSE(GetSlot(doll, "hand")->CurrentDisplay());
  EXPECT_NO_THROW(ChangeSlotDisplay(doll, "tail", 0));
  EXPECT_THROW(ChangeSlotDisplay(doll, "hand", 3), std::out_of_range);
  EXPECT_THROW(ChangeSlotDisplay(doll, "hand", "claw"), std::out_of_range);
}

TEST_F(UtilitiesTest, SceneHelpersPlaceScaleAndNameTheirNodes) {
  Camera::Main()->node()->SetPosition({2, 0, -10});
  // The children are renamed in order, so B, C and A become item1, item2 and item4. The camera
  // stands at x = 2 and half the screen is 3.84 by 5.76, which puts the top right corner at (5.84,
  // 5.76). D is 100 * 0.02 * 2 = 4 units wide under the root's scale, so its left edge lies at x =
  // -2.
  Make(R"(
    scale: 2
    NameHelper: {namePrefix: item, 开始更改: true}
    children:
      - {name: B, Native2dAnchor: {position: TOP_RIGHT}, MoveLight: {startPos: [1, 2]}}
      - {name: C, Native2DLayerScaler: {referenceCanvas: D}, Native2dAnchor: {position: LEFT, updateAlways: true, canvas: D}}
      - {name: D, scale: 0.02, size: [100, 100]}
      - {name: A, scale: 3, RootScale: {}}
  )");
  Step();
  // Under a parent of scale 2 a local scale of 3 would give 6 in the world; RootScale keeps it at
  // 3.
  EXPECT_TRUE(Near(Named("item4")->WorldScale(), Vec2(3)));
  EXPECT_TRUE(Near(Named("item1")->Position(), {5.84f, 5.76f, 0}));
  EXPECT_EQ(On<MoveLight>("item1")->currPos, Vec2(1, 2));
  EXPECT_TRUE(Near(Named("item2")->LocalScale(), Vec3(2)));
  EXPECT_TRUE(Near(Named("item2")->Position(), {-2, 0, 0}));
  EXPECT_NEAR(Native2dScreenUtil::GetScreenHeight(), 11.52f, 1e-3f);
}

TEST_F(UtilitiesTest, ImageLoadSettingEquipsArmaturesWithoutLoading) {
  const auto setting = Make(R"(
    ImageLoadSetting: {}
    Native2DLayerScaler: {}
    children: [{name: One, rig: ui/hints#tapHand, DynamicAsset: {}}, {name: Two, rig: ui/hints#tapHand}]
  )")
                           ->Get<ImageLoadSetting>();
  // Two gets a material before the search and must come out without a DynamicAsset, while One must
  // still have exactly one and not a second.
  On<Bone2D::Armature>("Two")->textureFrames->materials.emplace_back(std::make_shared<Material>());
  setting->StartSearch();
  setting->StartSet();
  Step(5);
  ASSERT_EQ(Named("One")->GetAll<DynamicAsset>().size(), 1u);
  const std::string url = On<DynamicAsset>("One")->Url();
  EXPECT_TRUE(url.starts_with("Resources/") && url.ends_with(".png")) << url;
  EXPECT_FALSE(On<DynamicAsset>("Two"));
}

}  // namespace
}  // namespace tavi
