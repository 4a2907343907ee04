/*
 * Plays short stories, written as CSV rows, on a small made-up stage and checks what is shown,
 * heard and counted. Stage builds the set, gives the story its table, wakes it and hooks the
 * callbacks that fill `played` and `endings`; Tell does the same and starts the first line. Tests
 * then let game time run and leave a line by the next button, a tap on an object or a skip. The
 * waits are chosen against the lengths of the sounds and animations, so a change to one may need a
 * change to the other.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/particle_system.h"
#include "engine/motion/skeleton.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/audio/audio_manager.h"
#include "frame/speech/bottom_text.h"
#include "frame/widgets/ui_touch_scale.h"
#include "levelframe/story/level_story.h"
#include "support/game_test.h"
#include "support/test_rig.h"

namespace tavi {
namespace {

// Add creates a story without arguments, so the manner reaches the constructor through a static.
// Set it before Stage, and set it in each test that uses this class, because it keeps its value
// from one test to the next.
class MannerlyStory final : public LevelStory {
 public:
  static inline StoryManner manner;
  MannerlyStory() : LevelStory(manner) {}
};

/// A story on a page that has no level UI. The doll has the one-second animations "reach" and "grab".
class StoryTest : public GameTest {
 protected:
  void Tell(std::string_view rows) {
    Stage(rows);
    story->StartNextLine();
  }

  template <class Story = LevelStoryBase>
  void Stage(std::string_view rows) {
    DefineTestRig();
    DefineSound("short", 0.5f);
    DefineSound("long", 4);
    // The row "Left,Corin,0,short,One,wave,nod,," reads as direction Left, role Corin, no delay,
    // voice "short", text "One", animation "wave" and end animation "nod", with nothing to tap and
    // no effects.
    DefineText("table", "direction,role,delay,voice,text,animation,end,tap,effects\n" + std::string(rows));
    // The set is made inactive so that the story has its table before it wakes. `bar` is read from
    // the story after that.
    const Ref<Node> set = Make(R"(
      active: false
      children:
        - {name: Canvas, Canvas: {}, children: [{use: SubtitleBar}]}
        - {name: Voice, AudioHelper: {bottomText: SubtitleBar}}
        - {name: Doll, rig: test#doll, scale: 2}
        - {name: Tavi, skeleton: cast/tavi#tavi}
        - {name: Wand, use: TapArea}
    )");
    story = set->Add<Story>();
    story->dialogueCsv = "table";
    set->SetActive(true);
    bar = story->bottomText;
    story->OnStoryEnd.Add(this, [this] { ++endings; });
    story->OnPlayAnimationCallBack.Add(
        this, [this](Ref<Node> who, std::string what) { played.push_back(who->name + " " + what); });
  }

  // The button is shown and hidden by its scale, so this is true from the first frame of its
  // growth, well before it has its full size.
  bool NextIsOffered() const { return bar->btnNext->node()->LocalScale().x > 0; }
  bool BarIsUp() const { return bar->node()->AnchoredPosition().y > 0; }
  void PressNext() {
    ASSERT_TRUE(RunUntil([this] { return NextIsOffered(); }, 6));
    // Gives the button time to finish growing before it is tapped.
    RunFor(0.7f);
    Tap(bar->btnNext);
  }

  Ref<LevelStoryBase> story;
  Ref<BottomText> bar;
  std::vector<std::string> played;
  int endings = 0;
};

TEST_F(StoryTest, EachLineShowsTheCharactersThatHaveItsAnimationAndTheStoryEndsOnce) {
  Tell("Left,Corin,0,short,One,wave,nod,,\nRight,Wenna,1,short,Two,reach,,,\"0,long\"\n");
  RunFor(2.2f);
  // The doll has no "wave", so it is scaled to nothing while Tavi plays the line. On the next row
  // "reach" brings it back at its own scale of 2, not 1.
  EXPECT_EQ(Named("Doll")->LocalScale().x, 0);
  EXPECT_EQ(story->mainSkAnimation->CurrentAnimation(), "nod");
  EXPECT_EQ(bar->headIcon->GetSprite()->name, "HeadIcon/Corin");
  EXPECT_LT(bar->bgImage->node()->LocalScale().x, 0);

  PressNext();
  // Half a second is inside the row's delay of 1: the animation and the effect at time 0 have
  // begun, but the bar has not come up. The effect is quoted in the table because it holds a
  // comma.
  RunFor(0.5f);
  EXPECT_EQ(Named("Doll")->LocalScale().x, 2);
  EXPECT_EQ(Named("Tavi")->LocalScale().x, 0);
  EXPECT_THAT(SoundsPlayed(), testing::Contains("long"));
  EXPECT_FALSE(BarIsUp()) << "the line has a delay";
  EXPECT_THAT(played, testing::ElementsAre("Tavi wave", "Doll reach"));

  PressNext();
  EXPECT_EQ(endings, 1);
  // The story is over, so none of these three calls may count a second ending.
  story->Skip();
  story->SkipAll();
  story->StartNextLine();
  EXPECT_EQ(endings, 1);
}

// The button grows in; a child taps where it shows, which is not yet where its middle is, nor as big as it will be.
TEST_F(StoryTest, ATapOnTheNextButtonAsItGrowsInTurnsThePage) {
  for (const int frames : {0, 1, 2, 4, 8}) {
    Tell(",,0,short,One,reach,,,\n,,0,short,Two,grab,,,\n");
    ASSERT_TRUE(RunUntil([this] { return NextIsOffered(); }, 6));
    for (int frame = 0; frame < frames; ++frame) Step();
    Press(PointOf(bar->btnNext->node()) + Vec2(36, 20));  // Within the button as it rests.
    // The button goes on growing under the finger between press and release.
    RunFor(0.09f);
    Release();
    RunFor(0.3f);
    EXPECT_EQ(bar->bottomText->GetText(), "Two") << "tapped " << frames << " frames after it came";
    // The old stage must be gone before the next round builds another with the same names.
    DestroyNow(story->node());
  }
}

TEST_F(StoryTest, ATapGoesOnAndTheOldVoiceLeavesTheNewLineAlone) {
  Tell("Left,,0,long,One,reach,,Wand,\nLeft,,0,short,Two,grab,,,\n");
  RunFor(0.5f);
  EXPECT_FALSE(Named("Wand")->IsActive());
  RunFor(1);
  Tap(Named("Wand"));
  // The first voice lasts 4 seconds and the tap came at about 1.5, so its end falls within this
  // wait. It must not disturb the second line.
  RunFor(5);
  EXPECT_FALSE(Named("Wand")->IsActive());
  EXPECT_EQ(bar->bottomText->GetText(), "Two");
  EXPECT_TRUE(BarIsUp());
  EXPECT_TRUE(NextIsOffered());
}

TEST_F(StoryTest, AChildWhoWaitsToTapHearsTheLineTwiceMoreThenTheNudgeAndNothingOnceItIsTapped) {
  Tell("Left,,0,short,Tap the wand,reach,,Wand,\nLeft,,0,long,Two,grab,,,\n");
  ASSERT_TRUE(RunUntil([] { return Named("Wand")->IsActive(); }, 3));
  // Counts over the whole list of sounds, so the line's first playing is included: 3 means once
  // and then twice more.
  const auto heard = [this](std::string_view sound) { return std::ranges::count(SoundsPlayed(), sound); };
  RunFor(7);
  EXPECT_EQ(heard("short"), 2);
  RunFor(13);
  EXPECT_EQ(heard("short"), 3);
  EXPECT_EQ(heard("UI/nudge"), 1);
  EXPECT_FALSE(NextIsOffered());

  Tap(Named("Wand"));
  RunFor(20);
  EXPECT_EQ(heard("short"), 3);
  EXPECT_EQ(bar->bottomText->GetText(), "Two");
}

TEST_F(StoryTest, ALineWithNothingToTapOffersTheNextButton) {
  // Hat and Cap are not in the set, and neither character has "fly". The last row has no voice or
  // text either, yet it must offer the button.
  Tell("Left,,0,short,No object,reach,,Hat,\nLeft,,0,short,No animation,fly,,Wand,\nLeft,,0,,,grab,,Cap,\n");
  for (int line = 0; line < 3; ++line) PressNext();
  EXPECT_EQ(endings, 1);
  EXPECT_TRUE(Logged("缺少交互对象"));
  EXPECT_TRUE(Logged("已经创建好"));
}

TEST_F(StoryTest, ABadDirectionAndOverlappingStartsDoNoHarm) {
  Tell("Up,,0,short,One,reach,,,\n");
  // The table has one row, so a second start that took effect would end the story. No ending shows
  // that it was ignored while the first line was running.
  story->StartNextLine();
  RunFor(1);
  EXPECT_TRUE(Logged("无效的方向名字! Up"));
  EXPECT_EQ(endings, 0);
  PressNext();
  EXPECT_EQ(endings, 1);
}

TEST_F(StoryTest, ASilentLineWaitsForCodeAndSkipAllEndsFromAnyLine) {
  Tell("Left,,0,,,reach,,,\nLeft,,0,long,Two,grab,,,\nLeft,,0,short,Three,reach,,,\n");
  RunFor(5);
  EXPECT_FALSE(NextIsOffered());
  story->Skip();
  RunFor(1);
  story->SkipAll();
  RunFor(5);
  EXPECT_EQ(endings, 1);
  // Skip moved on to the second row and SkipAll ended the story there, so the third was not taken.
  EXPECT_EQ(story->LinesLeft(), 1);
  EXPECT_FALSE(BarIsUp() || NextIsOffered());
}

TEST_F(StoryTest, AStoryStopsOtherSoundsOnlyWhereItsMannerSaysAndNeverAfterItsEnd) {
  // "long" lasts 4 seconds and cannot run out in the 0.2 that pass here, so if it is gone the
  // story stopped it. StopSounds clears it for the next step.
  const auto hushes = [this](void (LevelStoryBase::*step)()) {
    AudioManager::Instance()->PlayMusic("long");
    (*story.*step)();
    RunFor(0.2f);
    const bool hushed = !AudioManager::Instance()->GetMusicByPath("long");
    StopSounds();
    return hushed ? "y" : "n";
  };
  // The letters are for a Skip to the next line, a SkipAll, and a SkipAll that comes too late.
  const std::pair<StoryManner, std::string> cases[] = {
      {{.hushOnSkip = true}, "ynn"}, {{.hushOnFinish = true}, "nyn"}, {{.hushOnSkipAll = true}, "nyn"}};
  for (const auto& [manner, expected] : cases) {
    MannerlyStory::manner = manner;
    Stage<MannerlyStory>(",,0,,,reach,,,\n,,0,,,grab,,,\n");
    story->StartStory();
    RunFor(0.2f);
    std::string heard;
    // With two rows, Skip reaches the second, the first SkipAll ends the story and the second
    // SkipAll finds it over.
    for (const auto step : {&LevelStoryBase::Skip, &LevelStoryBase::SkipAll, &LevelStoryBase::SkipAll}) {
      heard += hushes(step);
    }
    EXPECT_EQ(heard, expected);
    DestroyNow(story->node());
  }
}

TEST_F(StoryTest, AStoryWaitsItsPauseRunsItsSkeletonAndGoesAfterItsEnd) {
  MannerlyStory::manner = {.pause = 0.2f, .runsSkeleton = true, .destroysItself = true};
  Stage<MannerlyStory>(",,0,,,wave,,,\n");
  // The skeleton is stopped by hand, so a time scale of 1 later shows that the story set it
  // running.
  story->mainSkAnimation->SetTimeScale(0);
  story->StartStory();
  // Nothing has played at 0.25 seconds, just past the pause of 0.2, and the animation has by 0.35.
  RunFor(0.25f);
  EXPECT_THAT(played, testing::IsEmpty());
  RunFor(0.1f);
  EXPECT_THAT(played, testing::ElementsAre("Tavi wave"));
  EXPECT_EQ(story->mainSkAnimation->TimeScale(), 1);

  story->Skip();
  Step();
  EXPECT_EQ(endings, 1);
  EXPECT_FALSE(story);
}

TEST_F(StoryTest, CuesComeWithTheirRowAndADelayedOneEndsWithIt) {
  DefineSound("ding", 1);
  DefineSound("dong", 0.2f);
  Stage(",,0,short,One,reach,,,\n,,0,short,Two,grab,,,\n");
  const Ref<Node> spark = Node::Create("Spark", story->node());
  spark->Add<ParticleSystem>();
  spark->SetActive(false);
  const Ref<Node> mark = Node::Create("Mark", story->node());
  mark->SetPosition({3, 1, 0});
  // Rows count from 1. The first "dong" is due 3 seconds into row 1 and the other 1 second into
  // row 2; both rows are left sooner, and the last wait is long enough to hear either if it still
  // came.
  story->cues = {{.row = 1, .particle = spark->Get<ParticleSystem>(), .to = mark},
                 {.row = 1, .delay = 3, .sound = "dong"},
                 {.row = 2, .sound = "ding", .volume = 0.4f},
                 {.row = 2, .delay = 1, .sound = "dong"}};
  story->StartNextLine();
  RunFor(0.8f);
  EXPECT_TRUE(spark->IsActive());
  EXPECT_TRUE(Near(Vec2(spark->Position()), Vec2(3, 1)));
  EXPECT_THAT(SoundsPlayed(), testing::Not(testing::Contains("ding")));

  PressNext();
  RunFor(0.2f);
  EXPECT_THAT(SoundsPlayed(), testing::Contains("ding"));
  // A playing sound has a node of its own name under the audio manager, so "ding" is made long
  // enough to be found there.
  const Ref<Node> ding = AudioManager::Instance()->node()->Find("ding");
  ASSERT_TRUE(ding);
  EXPECT_FLOAT_EQ(ding->Get<AudioSource>()->Volume(), 0.4f) << "at the cue's volume";
  story->Skip();
  RunFor(4);
  EXPECT_EQ(endings, 1);
  EXPECT_THAT(SoundsPlayed(), testing::Not(testing::Contains("dong"))) << "both were left before their time";
}

// A silent row ends by its own timed skip, which acts only while its row plays: the second row is left by hand before
// its time, and the third is not skipped for it.
TEST_F(StoryTest, ATimedSkipEndsASilentRowAndNeverTheNextAndACueStopsAParticle) {
  Stage(",,0,,,reach,,,\n,,0,short,Two,grab,,,\n,,0,short,Three,reach,,,\n");
  const Ref<ParticleSystem> bubbles = Node::Create("Bubbles", story->node())->Add<ParticleSystem>();
  // A looping system does not run out by itself, so the cue must be what stops it.
  bubbles->loop = true;
  bubbles->rate = 5;
  bubbles->Play();
  story->cues = {{.row = 1, .delay = 1.5f, .skips = true},
                 {.row = 2, .delay = 1, .skips = true},
                 {.row = 2, .particle = bubbles, .stopsParticle = true}};
  story->StartNextLine();
  RunFor(1.2f);
  EXPECT_EQ(story->LinesLeft(), 2) << "the silent row waits for its time";
  EXPECT_TRUE(bubbles->IsPlaying());
  RunFor(0.6f);
  EXPECT_EQ(story->LinesLeft(), 1);
  EXPECT_FALSE(bubbles->IsPlaying());

  // Row 2 is left before its skip at 1 second. If that skip still acted, it would fall in row 3,
  // the last, and end the story.
  story->Skip();
  RunFor(3);
  EXPECT_EQ(story->LinesLeft(), 0);
  EXPECT_EQ(bar->bottomText->GetText(), "Three");
  EXPECT_EQ(endings, 0);
}

TEST_F(StoryTest, ACoverFadesInBeforeTheNextRowAndOutAfterIt) {
  Stage<LevelStory>(",,0,short,One,reach,,,\n,,0,short,Two,grab,,,\n");
  const Ref<SpriteRenderer> cover = Node::Create("Cover", story->node())->Add<SpriteRenderer>();
  cover->color.a = 0;
  // The fixture holds the base type, and covers belong to LevelStory, so the story is staged as
  // one and cast here.
  story.As<LevelStory>()->covers = {{.afterRow = 1, .picture = cover}};
  story->StartNextLine();
  PressNext();
  // At 0.3 seconds the cover is still coming in and row 2 has not been taken; by 0.8 the row has
  // begun under a nearly opaque cover.
  RunFor(0.3f);
  EXPECT_EQ(story->LinesLeft(), 1) << "the next row waits under the cover";
  RunFor(0.5f);
  EXPECT_EQ(story->LinesLeft(), 0);
  EXPECT_GT(cover->color.a, 0.9f);
  RunFor(2);
  EXPECT_LT(cover->color.a, 0.1f);
  EXPECT_EQ(bar->bottomText->GetText(), "Two");
}

TEST_F(StoryTest, APassageHandsBackAndTheStoryRestsOutOfSightUntilTheNext) {
  // The 1 is in a tenth field, past the nine that the header names. The passage hands back after
  // that row; the other two lack the mark and play on to the end.
  Stage<LevelStory>(",,0,short,One,reach,,,,1\n,,0,short,Two,grab,,,\n,,0,short,Three,reach,,,\n");
  story.As<LevelStory>()->manner.hidesWhileResting = true;
  // PlayPassage has to work on a story whose node is switched off.
  story->node()->SetActive(false);
  Completion first = story->PlayPassage();
  PressNext();
  ASSERT_TRUE(RunUntil([&] { return first.Poll() == Wait::Status::Ready; }, 1));
  EXPECT_TRUE(story->IsResting());
  // Resting hides the story by scale, and the next passage sets it back to 1.
  EXPECT_EQ(story->node()->LocalScale().x, 0);
  RunFor(2);
  EXPECT_EQ(story->LinesLeft(), 2) << "it waits for the level";

  Completion rest = story->PlayPassage();
  RunFor(0.2f);
  EXPECT_EQ(story->node()->LocalScale().x, 1);
  EXPECT_EQ(bar->bottomText->GetText(), "Two");
  PressNext();
  PressNext();
  EXPECT_TRUE(RunUntil([&] { return rest.Poll() == Wait::Status::Ready; }, 1));
  EXPECT_EQ(endings, 1);
  EXPECT_EQ(story->PlayPassage().Poll(), Wait::Status::Ready) << "a finished story has no more";
}

}  // namespace
}  // namespace tavi
