/*
 * Plays a search for hidden things by tapping a picture and checks the sounds, the slots, the
 * counter and the hint. Taps reach the picture's input manager, which passes them to the bar, and
 * the bar decides whether the thing hit is one it seeks. Most tests use a small picture with three
 * things; the last plays the real grotto popup to its end. Finds have delayed effects, so the
 * waits between taps are part of what is checked.
 */
#include "levelframe/screens/hidden_select_ui.h"

#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/widgets/scene_data.h"
#include "frame/widgets/switches.h"
#include "levelframe/screens/hidden_objects_popup.h"
#include "support/game_test.h"

namespace tavi {
namespace {

using testing::Contains;
using testing::Not;

class HiddenObjectsTest : public GameTest {
 protected:
  // The rock and the collider under the hint share the things' layer, so taps can hit them, but
  // they are not children of Things and so hide nothing. The bar sits at (0, -450) with its hint
  // 300 to the right, which puts the button exactly over UnderHint.
  HiddenObjectsTest() {
    Make("{name: Canvas, tag: Canvas, Canvas: {}}");
    // Two shells of one name, a crab, and a rock that hides nothing.
    picture = Make(R"(
space: canvas
size: [768, 1152]
SpriteLayerInputManager: {messageReceiver: Bar, isCheckOnCanvas: false, layerMask: Hidden}
children:
  - name: Things
    children:
      - {name: Shell, layer: Hidden, position: [-200, 300], size: [100, 100], CircleCollider: {radius: 50}, DisplaySpriteFrames: {}}
      - {name: Shell, layer: Hidden, position: [200, 300], size: [100, 100], CircleCollider: {radius: 50}, DisplaySpriteFrames: {}}
      - {name: Crab, layer: Hidden, position: [0, 0], size: [100, 100], CircleCollider: {radius: 50}, DisplaySpriteFrames: {}}
  - {name: Rock, layer: Hidden, position: [-250, -200], CircleCollider: {radius: 50}}
  - {name: UnderHint, layer: Hidden, position: [300, -450], CircleCollider: {radius: 60}}
  - name: Bar
    position: [0, -450]
    HiddenSelectUI: {btnPrompt: Hint, hiddContent: Slots, targetHiddContent: ../Things, hintParticle: Glints, countText: Found, totalText: Total}
    children:
      - name: Slots
        children:
          - {name: A, children: [{name: Mark, scale: 0}]}
          - {name: B, children: [{name: Mark, scale: 0}]}
          - {name: C, children: [{name: Mark, scale: 0}]}
      - {name: Found, Text: {text: "?"}}
      - {name: Total, Text: {text: "?"}}
      - {name: Hint, use: PictureButton, sprite: ui/buttons#question, position: [300, 0]}
      - {name: Glints, Particle2DCanvas: {playOnCreate: false}}
)",
                   Named("Canvas"));
    bar = picture->Find("Bar")->Get<HiddenSelectUI>();
    RunFor(0.1f);
  }
  // Counts since the sounds were last cleared, which no test here does, so the numbers add up
  // through a test.
  int Heard(std::string_view sound) { return static_cast<int>(std::ranges::count(SoundsPlayed(), sound)); }

  Ref<Node> picture;
  Ref<HiddenSelectUI> bar;
};

TEST_F(HiddenObjectsTest, AFindMarksItsSlotCountsAndTheLastSendsTheBarAway) {
  // The total is filled in at the start, while the found count keeps the text it was authored with
  // until the first find.
  EXPECT_EQ(bar->totalText->GetText(), "3");
  EXPECT_EQ(bar->countText->GetText(), "?");
  int finished = 0;
  bar->OnAllFinished.Add(this, [&finished] { ++finished; });

  const Ref<Node> crab = picture->Find("Things/Crab");
  Tap(crab);
  EXPECT_EQ(Heard("Sounds/LV5/correct"), 1);
  EXPECT_EQ(crab->Parent(), picture) << "taken out of the picture's things, where it stays";
  EXPECT_EQ(crab->Get<DisplaySpriteFrames>()->displayIndex, 1);
  RunFor(0.5f);
  // The crab is the third thing, so its mark is in slot C.
  EXPECT_EQ(picture->Find("Bar/Slots/C/Mark")->LocalScale(), Vec3(1));
  EXPECT_EQ(bar->countText->GetText(), "1");
  RunFor(0.3f);
  EXPECT_FALSE(crab) << "gone after its hint";
  // The picture is 768 by 1152, so its middle, where the crab lay, is (384, 576). This tap gives
  // the single wrong sound counted at the end.
  Tap(Vec2{384, 576});  // where the crab was

  // The right-hand shell counts as the first of that name, and the left one can still be found.
  const Ref<Node> left = picture->Find("Things")->Child(0), right = picture->Find("Things")->Child(1);
  Tap(right);
  RunFor(0.5f);
  EXPECT_EQ(picture->Find("Bar/Slots/A/Mark")->LocalScale(), Vec3(1));
  EXPECT_EQ(picture->Find("Bar/Slots/B/Mark")->LocalScale(), Vec3(0));
  EXPECT_EQ(left->LocalScale(), Vec3(1));
  EXPECT_EQ(finished, 0);

  Tap(left);
  // The event comes with the last tap itself, while the bar stays for more than 1.3 seconds so
  // that its last mark can be seen.
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(bar->countText->GetText(), "3");
  RunFor(1.3f);
  EXPECT_TRUE(bar);
  RunFor(0.2f);
  EXPECT_FALSE(bar);
  EXPECT_TRUE(picture) << "the picture is its holder's";
  EXPECT_EQ(Heard("Sounds/LV5/wrong"), 1) << "only the tap where the crab had been";
}

TEST_F(HiddenObjectsTest, ATapOnNothingIsWrongAndOneOnARockThatHidesNothingIsSilent) {
  // This is 124 pixels from the middle, beyond the crab's radius of 50 and far from the shells and
  // the rock.
  Tap(Vec2{384, 700});
  EXPECT_EQ(Heard("Sounds/LV5/wrong"), 1);
  // The rock is hit, so the tap is not one on nothing, and the count of wrong sounds stays at 1.
  Tap(picture->Find("Rock"));
  EXPECT_EQ(Heard("Sounds/LV5/wrong"), 1);
  EXPECT_EQ(Heard("Sounds/LV5/correct"), 0);
}

TEST_F(HiddenObjectsTest, TheHintShowsAThingNotYetFoundAndRestsFiveSeconds) {
  // With the crab found, the shells are what the hint may point at, and they are the first two of
  // the list.
  Tap(picture->Find("Things/Crab"));
  RunFor(1);
  const Ref<Node> hint = picture->Find("Bar/Hint");
  // Several rounds, since either shell will do and a single hint might miss the crab by luck.
  for (int round = 0; round < 6; ++round) {
    Tap(hint);
    EXPECT_EQ(Heard("Sounds/LV5/hint"), round + 1);
    EXPECT_FALSE(bar->btnPrompt->TakesHits());
    const Vec3 glints = bar->hintParticle->node()->Position();
    EXPECT_TRUE(glints == bar->targetHiddContentList[0]->Position() ||
                glints == bar->targetHiddContentList[1]->Position());
    // The waits of 4.9 and 0.2 seconds fall on either side of the five that the button rests. The
    // tap between them must neither sound nor begin the rest anew.
    RunFor(4.9f);
    Tap(hint);
    EXPECT_EQ(Heard("Sounds/LV5/hint"), round + 1) << "still resting";
    RunFor(0.2f);
    EXPECT_TRUE(bar->btnPrompt->TakesHits());
  }
  EXPECT_EQ(Heard("Sounds/LV5/wrong"), 0) << "the hint button lies over a collider that hides nothing";
}

TEST_F(HiddenObjectsTest, AListOfTheThingsCountsATapByItsPlaceInTheList) {
  // The fixture's bar goes first, so that the new one alone answers the taps on these things.
  DestroyNow(bar->node());
  const Ref<Node> things = picture->Find("Things");
  // Only the crab is listed, so the shells hide nothing.
  Make("{name: Listed, HiddenContent: {}}", things)->Get<HiddenContent>()->hiddenContent = {things->Find("Crab")};
  const Ref<HiddenSelectUI> listed = Make(R"(
HiddenSelectUI: {btnPrompt: Hint, hiddContent: Slots, hintParticle: Glints, countText: Found, totalText: Total}
children:
  - name: Slots
    children: [{name: A, children: [{name: Mark, scale: 0}]}]
  - {name: Found, Text: {}}
  - {name: Total, Text: {}}
  - {name: Hint, use: PictureButton, sprite: ui/buttons#question}
  - {name: Glints, Particle2DCanvas: {playOnCreate: false}}
)",
                                          picture)
                                         ->Get<HiddenSelectUI>();
  // The list lies outside the new bar and is set by hand, before time runs and the total is read.
  listed->targetHiddContent = things->Find("Listed");
  // The input manager still names the bar just destroyed, so the taps must be sent to the new one.
  picture->Get<SpriteLayerInputManager>()->messageReceiver = listed->node();
  RunFor(0.1f);
  EXPECT_EQ(listed->totalText->GetText(), "1");
  Tap(things->Child(0));
  EXPECT_EQ(Heard("Sounds/LV5/correct"), 0) << "a shell that is not listed";
  const Ref<Node> crab = things->Find("Crab");
  Tap(crab);
  EXPECT_EQ(Heard("Sounds/LV5/correct"), 1);
  EXPECT_EQ(crab->Parent(), things) << "a listed thing stays where it is";
  RunFor(0.5f);
  // The crab is the third child of Things but the first in the list, so it marks slot A.
  EXPECT_EQ(listed->node()->Find("Slots/A/Mark")->LocalScale(), Vec3(1));
  EXPECT_EQ(listed->countText->GetText(), "1");
  RunFor(0.3f);
  EXPECT_FALSE(crab);
}

TEST_F(HiddenObjectsTest, TheGrottoClosesItselfWhenAllNineAreFound) {
  // The small picture is removed so that it cannot take the taps meant for the grotto.
  DestroyNow(picture);
  const Ref<HiddenObjectsPopup> popup = BasePopUp::Show<HiddenObjectsPopup>("HiddenObjectsPopup");
  // The hand coming up is the sign that the popup is ready to be tapped.
  ASSERT_TRUE(RunUntil([&] { return popup->handClickTip->IsActive(); }, 5));
  const Ref<HiddenSelectUI> grotto = popup->bar;
  EXPECT_EQ(grotto->_totalCount, 9);
  // The things are tapped 0.2 seconds apart, faster than a found one disappears, so several finds
  // are under way at once. The loop walks a copy in case the bar's list changes meanwhile.
  for (const Ref<Node> thing : std::vector(grotto->targetHiddContentList)) {
    Tap(thing);
    RunFor(0.2f);
  }
  EXPECT_FALSE(popup->handClickTip->IsActive());
  EXPECT_THAT(SoundsPlayed(), Not(Contains("Sounds/LV5/wrong")));
  // The win is seen first and the closing after it, because the popup can no longer be asked once
  // it is destroyed.
  EXPECT_TRUE(RunUntil([&] { return popup->IsWon(); }, 3));
  EXPECT_TRUE(RunUntil([&] { return !popup; }, 4));
}

}  // namespace
}  // namespace tavi
