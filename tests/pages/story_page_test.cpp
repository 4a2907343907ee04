/*
 * Plays the opening story and, on its own, the summary display that shows captions in step with
 * their voices. The summary fixture builds a small canvas, listens to both ending events and then
 * starts the show, while the story tests open the real page. Between them they check the order of
 * voices and pictures, when the skip buttons begin to act, and that an ending is reported once.
 * The dragging hand of the story's canvas is tested by itself.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/audio/audio_manager.h"
#include "pages/page_test.h"
#include "pages/story/story_page_manager.h"
#include "pages/story/story_ui_controller.h"
#include "pages/story/summary_display_ui.h"

namespace tavi {
namespace {

class SummaryTest : public PageTest {
 protected:
  SummaryTest() {
    for (const char* voice : {"Test/caption1", "Test/caption2", "Test/caption3"}) DefineSound(voice, 2);
    const Ref<Node> canvas = Make(R"(
      Canvas: {}
      children:
        - use: Summary
          SummaryDisplayUI: {startSoundPath: UI/show, soundPath: Test/caption, displayStrings: [One, Two, Three]})");
    summary_ = canvas->InChildren<SummaryDisplayUI>();
    // Both listeners append to one string, so a repeated or a wrong ending shows up as extra text.
    // They are added before Show because the display plays no caption when nobody listens for its
    // finish.
    summary_->OnFinished.Add(this, [this] { events_ += "finished"; });
    summary_->OnSkiped.Add(this, [this] { events_ += "skipped"; });
    summary_->Show();
  }

  // The murmur accompanies the typing, so its presence among the playing music stands for it.
  static bool IsTyping() { return static_cast<bool>(AudioManager::Instance()->GetMusicByPath("Story/murmur")); }

  Ref<SummaryDisplayUI> summary_;
  std::string events_;
};

TEST_F(SummaryTest, CaptionsFollowTheirVoicesAndALateSkipRaisesNothing) {
  RunFor(3.4f);
  EXPECT_FALSE(Named("TextBG")->IsActive());
  RunFor(1);
  float slid = 0;
  for (const char* caption : {"One", "Two", "Three"}) {
    EXPECT_EQ(On<Text>("Caption")->GetText(), caption);
    EXPECT_LT(On<Text>("Caption")->VisibleLength(), On<Text>("Caption")->Length());
    // The display moves left by 768 for each caption: -768, then -1536, then -2304. The
    // subtraction inside the check carries the sum to the next round.
    EXPECT_FLOAT_EQ(Named("Display")->LocalPosition().x, slid -= 768);
    EXPECT_TRUE(IsTyping());
    EXPECT_EQ(events_, "");
    RunFor(2.8f);
  }
  EXPECT_FALSE(IsTyping());
  // The show has already ended, so this tap must add no "skipped" to the events.
  Tap(Named("SkipNextBtn"));
  EXPECT_EQ(events_, "finished");
}

TEST_F(SummaryTest, TheSkipButtonComesLateAndEndsEverything) {
  RunFor(4.9f);
  // The button is still at scale zero at 4.9 seconds and can be tapped at 6.1.
  EXPECT_EQ(ScaleOf("SkipNextBtn"), 0);
  RunFor(1.2f);
  Tap(Named("SkipNextBtn"));
  // A skip by code right after the tap must not raise the event a second time.
  summary_->Skip();
  RunFor(10);
  EXPECT_EQ(events_, "skipped");
  EXPECT_EQ(TimesPlayed("Test/caption2"), 0);
  EXPECT_FALSE(IsTyping());
}

TEST_F(SummaryTest, WithoutAListenerItPlaysNoCaption) {
  summary_->OnFinished.Clear();
  RunFor(5);
  EXPECT_EQ(TimesPlayed("Test/caption1"), 0);
}

class StoryPageTest : public PageTest {
 protected:
  StoryPageTest() { StartIn("StoryPage"); }
};

TEST_F(StoryPageTest, EachLineIsSpokenOverItsPictureAndTheMapFollows) {
  for (const std::string number : {"1", "2", "3", "4", "5"}) {
    ASSERT_TRUE(Hears("Vo/opening" + number));
    RunFor(1);
    // A picture is in place when its centre is at the world's origin, one second after its line
    // began.
    EXPECT_TRUE(Near(Named("Picture" + number)->WorldRect().Center(), Vec2(0)));
  }
  EXPECT_TRUE(Reaches("MapPage"));
}

TEST_F(StoryPageTest, SkippingLeadsToTheMap) {
  RunFor(6.5f);
  Tap(Named("SkipNextBtn"));
  EXPECT_TRUE(Reaches("MapPage", 5.5f));
  EXPECT_EQ(TimesPlayed("Vo/opening2"), 0);
}

TEST_F(StoryPageTest, ItsOwnSkipButtonActsAfterAMoment) {
  Step();
  StoryPageManager::Instance->ShowSkip();
  // Only 0.3 seconds into its growth the button ignores a tap. The second tap counts, but loading
  // starts only after a further delay, so half a second later there is still none.
  RunFor(0.3f);
  Tap(Named("btnSkip"));
  RunFor(1);
  EXPECT_FALSE(Loading::current) << "it was still growing";
  Tap(Named("btnSkip"));
  RunFor(0.5f);
  EXPECT_FALSE(Loading::current);
  EXPECT_TRUE(Reaches("MapPage", 5.5f));
}

TEST_F(StoryPageTest, ItsCanvasCanBringTheSkipButtonInToo) {
  Step();
  On<StoryUIController>("Canvas")->ShowSkipBtn();
  // Brought in this way the button first waits: it has no size at 0.9 seconds and can be tapped at
  // 1.6.
  RunFor(0.9f);
  EXPECT_EQ(ScaleOf("btnSkip"), 0);
  RunFor(0.7f);
  Tap(Named("btnSkip"));
  EXPECT_TRUE(Reaches("MapPage", 6));
}

TEST_F(StoryPageTest, TheDraggingHandRepeatsUntilItIsHidden) {
  const Ref<StoryUIController> ui = On<StoryUIController>("Canvas");
  ui->ShowHandTip({0, 0, 0}, {2, 0, 0}, 1);
  // At 1.3 seconds the hand rests at its goal, x = 2, and by 1.7 it is back at the start for
  // another round. Once hidden it must stay there, which shows that the repetition has ended.
  RunFor(1.3f);
  EXPECT_NEAR(ui->handTip->Position().x, 2, 1e-3f);
  RunFor(0.4f);
  EXPECT_NEAR(ui->handTip->Position().x, 0, 1e-3f);
  ui->HideHandTip();
  RunFor(1);
  EXPECT_FALSE(ui->handTip->IsActive());
  EXPECT_NEAR(ui->handTip->Position().x, 0, 1e-3f);
}

}  // namespace
}  // namespace tavi
