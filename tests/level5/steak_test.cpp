// The supper game: played as the hands show, its toppings, and its place in the toy box.

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "frame/audio/audio_manager.h"
#include "level5/level_page_manager.h"
#include "level5/steak/make_steak_popup.h"
#include "support/hand_follower.h"

namespace tavi::Level5 {
namespace {

using testing::ElementsAre;

class SteakTest : public HandFollower<MakeSteakPopup> {
 protected:
  SteakTest() : HandFollower("MakeSteakPopup") {}

  /// Up to the bars: the steak salted and patted, the stoves, the pan and the cut.
  void Cook() {
    CarryAsShown(2);  // The steak to the board, the salt over it.
    TapAsShown(2);    // Patted twice.
    TapAsShown();     // The old stove's knob.
    CarryAsShown();   // The bubble sprayer.
    TapAsShown();     // The new stove's knob.
    CarryAsShown();   // The steak into the pan.
    TapAsShown(2);
    CarryAsShown(2);  // The butter, the herbs.
    TapAsShown(2);
    CarryAsShown();  // The spatula, which must be draggable once it has come in.
    TapAsShown();
    ASSERT_TRUE(RunUntil([this] { return game->bar->LocalScale().x > 0; }, 5)) << "the cut never came";
    RunFor(1.5f);  // The toppings slide in.
  }
  Ref<Node> Icon(int bar, int number) const { return game->content.at(bar)->Child(0)->Child(number - 1); }
  int Shown(const char* slot) const { return game->animBeef->GetSlot(slot)->DisplayIndex(); }
};

TEST_F(SteakTest, IsWonByFollowingTheHandsAndSpeaksEveryInstruction) {
  Cook();
  Tap(Icon(0, 5));
  RunFor(1);
  Tap(game->closeBtn);
  RunFor(1.5f);
  Tap(Icon(1, 2));
  RunFor(1);
  EXPECT_EQ(Shown("plate"), 1);
  Tap(game->closeBtn);
  EXPECT_TRUE(RunUntil([&] { return !game; }, 5));
  EXPECT_FALSE(AudioManager::Instance()->GetMusicByPath("Sounds/LV1/fire"));
  EXPECT_FALSE(AudioManager::Instance()->GetMusicByPath("Sounds/LV1/fry"));

  EXPECT_THAT(LinesSpoken(),
              ElementsAre("level5/steak_board", "level5/steak_salt", "level5/steak_pat", "level5/steak_pat_again",
                          // The sprayer's line waits for 107-1, and a child who drags it meanwhile needs it not.
                          "level5/steak_switch", "107-1", "level5/steak_new_stove", "level5/steak_pan",
                          "level5/steak_toss", "level5/steak_toss_again", "level5/steak_butter", "level5/steak_herbs",
                          "108-1", "level5/steak_toss_again", "level5/steak_spatula", "level5/steak_cut", "109",
                          "109-1", "level5/steak_tick"));
}

TEST_F(SteakTest, SomeToppingsFillAllThreePlacesAndAnotherChoiceClearsThem) {
  Cook();
  for (int number = 1; number <= 15; ++number) {
    const Ref<Node> icon = Icon(0, number);
    const Vec2 size = icon->Get<Graphic>()->HitRect().Size() * Vec2(icon->WorldScale()) * kPixelsPerUnit;
    EXPECT_GE(std::min(size.x, size.y), 96) << icon->name << " is too small for a finger";
  }
  EXPECT_EQ(Shown("roast_beef"), 0);
  EXPECT_EQ(Shown("vanilla"), 0);
  EXPECT_FALSE(game->closeBtn->IsActive());

  Tap(Icon(0, 3));  // Display 2, one of the whole dishes.
  RunFor(1.5f);
  EXPECT_EQ(Shown("decoration1"), 2);
  EXPECT_EQ(Shown("decoration2"), 2);
  EXPECT_EQ(Shown("decoration3"), 2);
  EXPECT_TRUE(game->closeBtn->IsActive());

  Tap(Icon(0, 4));  // Display 3, a topping for one place.
  RunFor(1.5f);
  EXPECT_EQ(Shown("decoration1"), 3);
  EXPECT_EQ(Shown("decoration2"), -1);
  EXPECT_EQ(Shown("decoration3"), -1);
}

class SteakInToyBoxTest : public GameTest {
 protected:
  SteakInToyBoxTest() {
    StartIn("Level5");
    RunFor(4);
    Tap(Named("SkipBtn"));
    RunFor(4);
  }
};

TEST_F(SteakInToyBoxTest, OpensFromTheStartAndStopsItsLoopsWhenClosedEarly) {
  Tap(Named("ToyBox")->Find("OpenBtn"));
  RunFor(1);
  Tap(Named("MakeSteakPopupEntry"));
  RunFor(3);
  const Ref<MakeSteakPopup> game = On<MakeSteakPopup>("MakeSteakPopup");
  ASSERT_TRUE(game);
  AudioManager::Instance()->PlayMusic("Sounds/LV1/fire", 1, true);  // As the stove would be burning.
  Tap(game->node()->Find("Container/CloseBtn"));
  EXPECT_TRUE(RunUntil([&] { return !game; }, 3));
  EXPECT_FALSE(AudioManager::Instance()->GetMusicByPath("Sounds/LV1/fire"));
  EXPECT_EQ(LevelPageManager::Instance->gameViewController->StepsDone(), 0);
}

}  // namespace
}  // namespace tavi::Level5
