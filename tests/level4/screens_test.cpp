// The chat, the prize wheel and the coral garden's puzzle, from level 4's toy box.

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/motion/animator.h"
#include "frame/Bone2D/armature.h"
#include "levelframe/screens/chat_popup.h"
#include "levelframe/screens/finish_reward_pop_up.h"
#include "levelframe/screens/jigsaw_second_pop_controller.h"
#include "levelframe/view/level_view.h"
#include "support/toy_box_level.h"

namespace tavi {
namespace {

// Opens level 4's toy box screens and checks when each is offered and how it behaves. A test moves
// the level on with FinishStep, asks Offers whether the box holds a popup, and opens it by tapping
// the entry that bears the popup's name with "Entry" added. The returned reference turns false
// once the popup is gone, which is how closing is detected.
class Level4ScreensTest : public ToyBoxLevelTest {
 protected:
  Level4ScreensTest() : ToyBoxLevelTest("Level4") {}
  template <class Screen>
  Ref<Screen> Open(const std::string& popup) {
    Tap(Named(popup + "Entry"));
    RunFor(3);
    return On<Screen>(popup);
  }
  /// How many of the pixels round the spot the shown thing changes, with time stopped.
  int ChangedRound(Ref<Node> shown, Ref<Node> spot) {
    // Stopped time keeps animations from moving between the two pictures, so that only the shown
    // thing differs. The scale is set back to 1 at the end, whatever it was before.
    Time::SetScale(0);
    shown->SetActive(false);
    RunFor(0.1f);
    const Snapshot without = Screenshot();
    shown->SetActive(true);
    RunFor(0.1f);
    const Snapshot with = Screenshot();
    Time::SetScale(1);
    const Vec3 centre = Camera::Main()->WorldToScreen(spot->Position());
    int count = 0;
    // From -100 to 100 in steps of 8 gives 26 values each way, so 676 points are sampled and not
    // every pixel. A count over 40 is thus about 6 percent of them.
    for (float dx = -100; dx <= 100; dx += 8) {
      for (float dy = -100; dy <= 100; dy += 8) {
        const Vec2 point{centre.x + dx, centre.y + dy};
        count += !without.Shows(point, with.At(point), 0.05f);
      }
    }
    return count;
  }
};

TEST_F(Level4ScreensTest, TheChatComesBeforeTheFirstStepAndClosesAfterItsLastMessage) {
  ASSERT_TRUE(Offers("ChatPopup"));
  const Ref<ChatPopup> chat = Open<ChatPopup>("ChatPopup");
  const Ref<Node> tapArea = chat->chat->node()->Find("Mask");
  // One tap answers one message, and only after the hand has appeared; a tap sent sooner could be
  // lost and leave the count behind.
  for (std::size_t message = 0; message < chat->chat->messageDatas.size(); ++message) {
    ASSERT_TRUE(RunUntil([&] { return chat->chat->handClickTip->IsActive(); }, 10)) << message;
    Tap(tapArea);
  }
  EXPECT_TRUE(RunUntil([&] { return !chat; }, 12));
  FinishStep(0);
  EXPECT_FALSE(Offers("ChatPopup"));
}

TEST_F(Level4ScreensTest, TheWheelComesWithTheFirstStepAndThePuzzleWithTheSecond) {
  EXPECT_FALSE(Offers("WheelPopup"));
  Shut();
  FinishStep(0);
  ASSERT_TRUE(Offers("WheelPopup"));
  EXPECT_FALSE(Node::FindByName("JigsawBonePopupEntry"));
  const Ref<FinishRewardPopUp> wheel = Open<FinishRewardPopUp>("WheelPopup");
  EXPECT_GT(ChangedRound(wheel->hand, wheel->btnSpin->node()), 40) << "the hand taps the spin button";
  // From here the list holds only what the spin brings, which both the check for no level lines
  // and the exact count of ticks rely on.
  SoundsPlayed().clear();
  Tap(wheel->btnSpin->node());
  EXPECT_TRUE(RunUntil([&] { return wheel->IsOver(); }, 12));
  EXPECT_FALSE(std::ranges::any_of(SoundsPlayed(), [](const std::string& sound) {
    return sound.starts_with("Vo/level4/");
  })) << "the level's reminder spoke over the spinning wheel";
  EXPECT_EQ(std::ranges::count(SoundsPlayed(), "UI/wheel_ticks"), 1) << "the turning wheel is heard";
  ASSERT_TRUE(wheel->watcher);
  EXPECT_EQ(wheel->watcher->animator->CurrentClip()->name, "cheer") << "Tavi cheers the prize";
  // Closed at once, the wheel takes its prize line with it.
  const auto prizeLinePlays = [] {
    // The list of played sounds tells only that a line began; whether it still sounds has to be
    // asked of the audio sources themselves.
    return std::ranges::any_of(Node::Root().AllInChildren<AudioSource>(), [](Ref<AudioSource> source) {
      return source->IsPlaying() && source->Clip().Name() == "Vo/wheel_prize";
    });
  };
  EXPECT_TRUE(prizeLinePlays());
  Tap(wheel->node()->Find("Container/CloseBtn"));
  // The line must stop almost at once, while the popup itself may take up to three seconds to go.
  RunFor(0.1f);
  EXPECT_FALSE(prizeLinePlays());
  EXPECT_TRUE(RunUntil([&] { return !wheel; }, 3));

  FinishStep(1);
  ASSERT_TRUE(Offers("JigsawBonePopup"));
  const Ref<JigsawSecondPopController> puzzle = Open<JigsawSecondPopController>("JigsawBonePopup");
  SoundsPlayed().clear();
  // The message stands in for solving the puzzle. The praise is looked for with no frame in
  // between, so the view must speak while handling it.
  view->node()->Send("OnJigsawBoneDone", puzzle);
  EXPECT_TRUE(std::ranges::any_of(SoundsPlayed(), [](const std::string& sound) { return sound.starts_with("Vo/"); }));
  Tap(puzzle->node()->Find("Container/CloseBtn"));
  EXPECT_TRUE(RunUntil([&] { return !puzzle; }, 3));
  EXPECT_EQ(view->StepsDone(), 2) << "the screens finish no step";
}

}  // namespace
}  // namespace tavi
