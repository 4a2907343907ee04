/*
 * Plays the jigsaw popup from opening to closing, with real drags and taps, for a plain puzzle and
 * for the music box and necklace, which go on to finales of their own. The popup's name chooses
 * the variant. A test opens the popup, waits until the pieces have scattered and can be dragged,
 * and places them one at a time; the finale is then tapped or dragged through in its order. The
 * popup reference turns false once the popup is gone, and the tests use that to see it close.
 */
#include "levelframe/screens/jigsaw_second_pop_controller.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/Bone2D/armature.h"
#include "frame/audio/audio_manager.h"
#include "support/game_test.h"
#include "tools/drag/canvas_drag.h"

namespace tavi {
namespace {

using testing::ElementsAre;

/// Six pieces in a row, each with its slot above and its scattered place below; eight sparkles; and, for the box and
/// the necklace, what their finales use.
std::string PuzzleTemplate() {
  // Pieces and slots share the same x and y, from -250 for P0 to 250 for P5, while the scattered
  // places lie 400 lower at 0.8 of the size. The three lists use the same names, because the tests
  // look up a piece and its slot by one name.
  std::string pieces, slots, scatter;
  for (int i = 0; i < 6; ++i) {
    const std::string name = "P" + std::to_string(i), x = std::to_string(-250 + 100 * i);
    slots += "      - {name: " + name + ", use: PopupTarget, position: [" + x + ", 0], size: [96, 96]}\n";
    // The collider path is relative to the piece: two levels up from TopParts/P0 is Content, and
    // Slots/P0 below it is the one slot this piece can land on. The hover event hands the piece
    // itself to OnPartHover.
    pieces += "      - {name: " + name + ", use: PopupTool, position: [" + x + ", 0], size: [96, 96], Image: {}," +
              " CollisionTriggerTool: {colliders: [../../Slots/" + name +
              "], onHoverCollisionsEvt: {call: JigsawSecondPopController.OnPartHover, with: .}}}\n";
    scatter += "      - {name: " + name + ", position: [" + x + ", -400], scale: 0.8}\n";
  }
  std::string sparkles;
  // The names S0 to S7 must match the eight paths listed under doneParticle in the template below.
  for (int i = 0; i < 8; ++i) sparkles += "      - {name: S" + std::to_string(i) + ", use: Sparkles}\n";
  // The picture named Done starts with zero alpha, so a test can tell from its alpha that the
  // finale has faded it in.
  return R"(
use: PopupFrame
JigsawSecondPopController:
  mask: Mask
  container: Container
  topPartsPoints: Container/Content/Slots
  topParts: Container/Content/TopParts
  bottomPartsPoints: Container/Content/Scatter
  handTip: Container/Content/Hand
  handClickTip: Container/Content/Tap
  currentText: Container/Content/Count
  totalText: Container/Content/Total
  doneImage: Container/Content/Done
  doneParticle: [Container/Content/Sparkles/S0, Container/Content/Sparkles/S1, Container/Content/Sparkles/S2, Container/Content/Sparkles/S3, Container/Content/Sparkles/S4, Container/Content/Sparkles/S5, Container/Content/Sparkles/S6, Container/Content/Sparkles/S7]
children:
  - name: Container/Content
    children:
  - name: Container/Content/Slots
    children:
)" + slots +
         R"(  - name: Container/Content/TopParts
    children:
)" + pieces +
         R"(  - name: Container/Content/Scatter
    children:
)" + scatter +
         R"(  - {name: Container/Content/Hand, active: false, Image: {}}
  - {name: Container/Content/Tap, active: false}
  - {name: Container/Content/Count, Text: {text: "0"}}
  - {name: Container/Content/Total, Text: {}}
  - {name: Container/Content/Done, Image: {color: "#ffffff00"}}
  - name: Container/Content/Sparkles
    children:
)" + sparkles;
}

class JigsawTest : public GameTest {
 protected:
  // The popup template is defined before any test body runs, since Show finds a popup by name. The
  // canvas is made first.
  JigsawTest() {
    Make("{name: Canvas, tag: Canvas, Canvas: {}}");
    DefineTemplate("JigsawBonePopup", PuzzleTemplate());
  }

  // The 1.5 s let the opening pass; the pieces may still be in flight when this returns, so tests
  // that drag call AwaitPuzzle next.
  Ref<JigsawSecondPopController> Open(const std::string& name) {
    const Ref<JigsawSecondPopController> popup = BasePopUp::Show<JigsawSecondPopController>(name);
    RunFor(1.5f);
    return popup;
  }
  /// Until the pieces have flown apart and can be picked up, and the hand shows the first drag.
  bool AwaitPuzzle(const Ref<JigsawSecondPopController>& popup) {
    // The first piece stands for them all: its drag is disabled during the flight and enabled
    // after it. The further 0.4 s give the hand time to appear. Returns false if the pieces are
    // not ready within 8 s.
    const Ref<CanvasDrag> drag = popup->topParts->Child(0)->Get<CanvasDrag>();
    const bool ready = RunUntil([&] { return drag->IsEnabled(); }, 8);
    RunFor(0.4f);
    return ready;
  }
  /// Places a piece, and sees the watcher answer it and then go back to resting.
  void PlaceAndWatch(Ref<JigsawSecondPopController> popup, const std::string& piece, std::string_view answer,
                     std::string_view rest, float answersFor) {
    // Reads the current clip anew at each call, so the same lambda sees first the answer and then
    // the resting clip.
    const auto clip = [popup] { return popup->watcher->animator->CurrentClip()->name; };
    Place(popup, piece);
    // Place has already run 2.5 s, the time a piece takes to count, so this looks for the answer
    // 0.3 s after that.
    RunFor(0.3f);
    EXPECT_EQ(clip(), answer) << "the watcher answers a piece that lands";
    RunFor(answersFor);
    EXPECT_EQ(clip(), rest);
  }
  // A frame passes between the press and the carry, so that the press is taken before the pointer
  // moves. The target is turned into screen coordinates because gestures work in those, while
  // nodes hold world positions.
  void Carry(Ref<Node> piece, Ref<Node> to) {
    Press(piece);
    Step();
    Gestures::Carry(piece->Get<Draggable>(), ToScreen(to->Position()));
    Release();
  }
  /// Drags the piece to its slot, and tells which sparkle has just played.
  /// Where a looping drag hand starts and ends, from one round of it: it rests longest at the end.
  std::pair<Vec2, Vec2> HandWay(Ref<Node> hand) {
    // Works from positions alone, without asking the hand for its path. It samples 150 frames,
    // which must cover at least one whole round of the loop, or the start or the resting place
    // could be missed.
    EXPECT_TRUE(RunUntil([hand] { return hand->IsActive(); }, 2));
    std::vector<Vec2> seen;
    for (int frame = 0; frame < 150; ++frame) {
      seen.push_back(ToScreen(hand->Position()));
      Step();
    }
    // Counts the samples within one pixel of a point, so a place where the hand rests for 40
    // frames scores about 40, while points passed on the way score few.
    const auto restsAt = [&seen](Vec2 point) {
      return std::ranges::count_if(seen, [point](Vec2 other) { return glm::distance(point, other) < 1; });
    };
    const Vec2 end = *std::ranges::max_element(seen, {}, restsAt);
    // With the end known, the start is the sample farthest from it, which holds as long as the
    // hand moves in one sweep between the two.
    const Vec2 start = *std::ranges::max_element(seen, {}, [end](Vec2 point) { return glm::distance(point, end); });
    return {start, end};
  }
  // Carries the piece to the slot of the same name and returns the index of the sparkle that
  // plays, or -1 for none. The first five sparkles are stopped beforehand, so one left over from
  // the previous piece cannot be mistaken for this one. The 2.5 s wait is the delay between a
  // piece's hover and its count, so m_Count is up to date on return.
  int Place(const Ref<JigsawSecondPopController>& popup, const std::string& name) {
    Carry(popup->topParts->Find(name), popup->topPartsPoints->Find(name));
    for (int i = 0; i < 5; ++i) popup->doneParticle[i]->Stop();
    RunFor(2.5f);
    for (int i = 0; i < 5; ++i) {
      if (popup->doneParticle[i]->IsPlaying()) return i;
    }
    return -1;
  }
};

TEST_F(JigsawTest, ThePiecesScatterAndEachLandsOnItsSlotWithTheNextSparkle) {
  const Ref<JigsawSecondPopController> popup = Open("JigsawBonePopup");
  EXPECT_EQ(popup->Variant(), "JigsawBone");
  EXPECT_EQ(popup->totalText->GetText(), "6");
  EXPECT_FALSE(popup->topParts->Child(0)->Get<CanvasDrag>()->IsEnabled()) << "flying";
  ASSERT_TRUE(AwaitPuzzle(popup));
  EXPECT_NEAR(popup->topParts->Find("P2")->LocalPosition().y, -400, 0.5f);
  EXPECT_TRUE(popup->topParts->Child(0)->Get<CanvasDrag>()->IsEnabled());
  EXPECT_TRUE(popup->handTip->IsActive());

  const Ref<Node> piece = popup->topParts->Find("P0");
  Carry(piece, popup->topPartsPoints->Find("P0"));
  EXPECT_FALSE(popup->handTip->IsActive()) << "the first drag's hand stops at the first landing";
  RunFor(2.4f);
  EXPECT_EQ(popup->m_Count, 0) << "a piece counts 2.5 s after its hover";
  RunFor(0.1f);
  EXPECT_EQ(popup->m_Count, 1);
  // The sparkle index follows the count after it has gone up, so the first piece plays number 1
  // and not 0.
  EXPECT_TRUE(popup->doneParticle[1]->IsPlaying());
  EXPECT_FALSE(piece->Get<CanvasDrag>()) << "a plain picture now";

  std::vector<int> sparkles;
  for (const char* name : {"P5", "P1", "P3", "P4"}) sparkles.push_back(Place(popup, name));
  // Counts 2, 3 and 4 play the sparkles of the same number, and the fifth piece wraps round to 0:
  // five sparkles take turns although the template has eight.
  EXPECT_THAT(sparkles, ElementsAre(2, 3, 4, 0));
  // P5 was placed second and P2 is still loose, yet the children stand in name order, so the order
  // of placing does not decide which piece is drawn over which.
  EXPECT_THAT(popup->topParts->Children(),
              ElementsAre(piece, popup->topParts->Find("P1"), popup->topParts->Find("P2"), popup->topParts->Find("P3"),
                          popup->topParts->Find("P4"), popup->topParts->Find("P5")))
      << "placed pieces in name order";
}

TEST_F(JigsawTest, ThePlainPuzzleShowsItsPictureAndClosesWithItsResult) {
  const Ref<JigsawSecondPopController> popup = Open("JigsawBonePopup");
  ASSERT_TRUE(AwaitPuzzle(popup));
  int finished = 0, pictured = 0;
  // Two events are watched: jigsawFinishedEvent has been raised by the time the last piece has
  // counted, while OnFinished is checked after the popup has gone. The counters are locals
  // captured by reference, so they must outlive the popup's events.
  popup->OnFinished.Add(this, [&finished] { ++finished; });
  popup->jigsawFinishedEvent.Add(this, [&pictured] { ++pictured; });
  for (int i = 0; i < 6; ++i) Place(popup, "P" + std::to_string(i));
  EXPECT_EQ(popup->currentText->GetText(), "6");
  EXPECT_EQ(pictured, 1);
  RunFor(1);
  // The whole picture has come in as the pieces went out, so only one of the two is visible at the
  // end.
  EXPECT_EQ(popup->doneImage->GetColor().a, 1);
  EXPECT_EQ(popup->topParts->Child(0)->Get<Image>()->GetColor().a, 0);
  EXPECT_TRUE(RunUntil([&] { return !popup; }, 5));
  EXPECT_EQ(finished, 1);
}

TEST_F(JigsawTest, AnotherNamePlaysThePuzzleButStaysOpen) {
  // The same template under a name without a finale of its own. The puzzle can still be completed,
  // but nothing closes the popup, even after 5 s.
  DefineTemplate("JigsawKitePopup", PuzzleTemplate());
  const Ref<JigsawSecondPopController> popup = Open("JigsawKitePopup");
  ASSERT_TRUE(AwaitPuzzle(popup));
  for (int i = 0; i < 6; ++i) Place(popup, "P" + std::to_string(i));
  RunFor(5);
  EXPECT_TRUE(popup);
}

class MusicBoxTest : public JigsawTest {
 protected:
  // 0.6 is neither silence nor full volume, so a test can tell whether the music got its former
  // volume back or was set to 1.
  MusicBoxTest() { AudioManager::Instance()->SetBgMusicVolume(0.6f); }
  // Looks inside the popup held in box, so box must be assigned before the first call.
  Ref<Node> Anim(const std::string& name) { return box->container->Find("Content/anim/" + name); }

  Ref<JigsawSecondPopController> box;
};

TEST_F(MusicBoxTest, EachTapOfTheBoxIsTakenOnceAndTheMusicComesBackAfterThePlaying) {
  box = Open("JigsawBoxPopup");
  // A click area at full scale is the sign that the popup is ready for that tap; tapping earlier
  // would miss it.
  ASSERT_TRUE(RunUntil([&] { return Anim("clickOpen")->LocalScale() == Vec3(1); }, 3));
  EXPECT_TRUE(box->handClickTip->IsActive());
  Tap(Anim("clickOpen"));
  EXPECT_FALSE(box->handClickTip->IsActive());
  ASSERT_TRUE(AwaitPuzzle(box));
  EXPECT_EQ(box->container->Find("Content/TopParts")->LocalScale(), Vec3(1));
  box->OnClickOpen();                                 // a late tap must not break the placed pieces apart again
  PlaceAndWatch(box, "lid0", "placed", "opened", 1);  // the little Tavi on the box
  for (int i = 1; i < 6; ++i) Place(box, "lid" + std::to_string(i));
  RunFor(1.3f);
  EXPECT_EQ(Anim("clickStart")->LocalScale(), Vec3(1));
  Tap(Anim("clickStart"));
  EXPECT_EQ(AudioManager::Instance()->BgMusicVolume(), 0);
  // Both calls come while the box is playing: a second start and a tap meant for later. Neither
  // may shift the timing checked below.
  box->OnCliclStart();
  box->OnClisckTavi();           // out of turn
  constexpr float kPlaying = 3;  // the box's clip 3
  // The music is still silent 10.9 s after the tap and back at 11.1 s, which puts its return 8 s
  // after the end of the 3 s clip.
  RunFor(kPlaying + 7.9f);
  EXPECT_EQ(AudioManager::Instance()->BgMusicVolume(), 0);
  RunFor(0.2f);
  // After a full playing the volume is 1 and not the 0.6 set by the fixture; closing the popup
  // early gives back 0.6 instead.
  EXPECT_EQ(AudioManager::Instance()->BgMusicVolume(), 1) << "as the box has it";
  Tap(Anim("clickTavi"));
  ASSERT_TRUE(RunUntil([&] { return Anim("clickPaper")->LocalScale() == Vec3(1); }, 5));
  Tap(Anim("clickPaper"));
  // While the heart rises, every tap of the chain again: none is taken.
  box->OnClickLove();
  box->OnClickPaper();
  box->OnClisckTavi();
  box->OnCliclStart();
  box->OnClickOpen();
  RunFor(2.3f);
  EXPECT_TRUE(box->handClickTip->IsActive()) << "the heart waits for its tap";
  // The list holds what was played since the test began, so a count of one shows that none of the
  // repeated calls ran its step again.
  for (const char* sound : {"Sounds/LV3/spring", "Magic/magic7", "Vo/57"}) {
    EXPECT_EQ(std::ranges::count(SoundsPlayed(), sound), 1) << sound;
  }
  int finished = 0;
  box->OnFinished.Add(this, [&finished] { ++finished; });
  Tap(Anim("love"));
  // The second tap must not finish the popup twice, which the count of one checks after the popup
  // has gone.
  Tap(Anim("love"));
  EXPECT_TRUE(RunUntil([&] { return !box; }, 8));
  EXPECT_EQ(finished, 1);
}

TEST_F(MusicBoxTest, AChildWhoWaitsHearsTheLineAgainAndIsShownAPieceThatIsLeft) {
  box = Open("JigsawBoxPopup");
  ASSERT_TRUE(RunUntil([&] { return Anim("clickOpen")->LocalScale() == Vec3(1); }, 3));
  RunFor(11);  // its line, and then 6 s of quiet
  EXPECT_EQ(std::ranges::count(SoundsPlayed(), "Vo/box_open"), 2) << "the closed box waits for its tap";
  Tap(Anim("clickOpen"));
  ASSERT_TRUE(AwaitPuzzle(box));
  Place(box, "lid0");
  ASSERT_FALSE(box->handTip->IsActive());
  const auto heard = [this] { return std::ranges::count(SoundsPlayed(), "Vo/box_mend"); };
  // The line may have been heard already while the puzzle opened, so the test compares with the
  // count at this moment instead of expecting a fixed number.
  const auto before = heard();
  RunFor(7);
  EXPECT_EQ(heard(), before + 1);
  ASSERT_TRUE(box->handTip->IsActive()) << "the hand shows a piece that is left";
  const auto [from, to] = HandWay(box->handTip);
  // lid0 is in place, so the hand has to lead from where lid1 lies to lid1's slot; two pixels
  // allow for sampling.
  EXPECT_LT(glm::distance(to, ToScreen(box->topPartsPoints->Find("lid1")->Position())), 2);
  EXPECT_LT(glm::distance(from, ToScreen(box->topParts->Find("lid1")->Position())), 2);

  Press(box->topParts->Find("lid1"));
  Step();
  EXPECT_FALSE(box->handTip->IsActive()) << "a piece picked up takes the hand away";
  Release();
  for (int i = 1; i < 6; ++i) Place(box, "lid" + std::to_string(i));
  RunFor(1.3f);
  Tap(Anim("clickStart"));
  // Remembers how many sounds there were, so that the search below covers only those played after
  // the tap and ignores earlier prompts.
  const auto count = SoundsPlayed().size();
  RunFor(10);
  EXPECT_EQ(std::ranges::count(SoundsPlayed().begin() + count, SoundsPlayed().end(), "Vo/box_key"), 0)
      << "no reminder over the box's own music";
}

TEST_F(MusicBoxTest, ClosingWhileTheBoxPlaysGivesTheMusicBack) {
  box = Open("JigsawBoxPopup");
  ASSERT_TRUE(RunUntil([&] { return Anim("clickOpen")->LocalScale() == Vec3(1); }, 3));
  Tap(Anim("clickOpen"));
  ASSERT_TRUE(AwaitPuzzle(box));
  for (int i = 0; i < 6; ++i) Place(box, "lid" + std::to_string(i));
  RunFor(1.3f);
  Tap(Anim("clickStart"));
  // Closes in the middle of the playing, when the music is at 0; the popup has to restore the
  // volume on its way out, since nothing else will.
  box->Close();
  RunFor(2);
  EXPECT_FALSE(box);
  EXPECT_EQ(AudioManager::Instance()->BgMusicVolume(), 0.6f);
}

TEST_F(JigsawTest, TheNecklaceCountsTapsOfTearsAndClosesAfterTheFifthGem) {
  const Ref<JigsawSecondPopController> popup = Open("JigsawNecklacePopup");
  ASSERT_TRUE(AwaitPuzzle(popup));
  const Ref<Node> counter = popup->container->Find("Content/Counter");
  PlaceAndWatch(popup, "neck0", "cheer", "sad", 2);  // Wenna, at her necklace
  for (int i = 1; i < 5; ++i) Place(popup, "neck" + std::to_string(i));
  // After five pieces the counter is still shown; the sixth completes the picture and the counter
  // shrinks to nothing.
  EXPECT_EQ(counter->LocalScale(), Vec3(1));
  Place(popup, "neck5");
  RunFor(1);
  EXPECT_EQ(counter->LocalScale(), Vec3(0)) << "the whole picture's count stays up through the tears and gems";
  const Ref<Node> tear = popup->container->Find("Content/water/Tear0");
  ASSERT_TRUE(RunUntil([&] { return tear->Find("click")->LocalScale() == Vec3(1); }, 5));
  EXPECT_TRUE(popup->handClickTip->IsActive());
  const Ref<Node> gems = popup->container->Find("Content/gem");
  Tap(tear->Find("click"));
  RunFor(0.3f);
  EXPECT_TRUE(popup->handClickTip->IsActive()) << "the hand goes on to the next tear";
  EXPECT_EQ(popup->handClickTip->Position(), popup->container->Find("Content/water/Tear1")->Position());
  // One tear has been tapped above, so four more make five. The gems are checked before each tap,
  // which shows that the fifth and no earlier one brings them in. Tapping the same tear again
  // counts as well as tapping a new one.
  for (int tap = 1; tap < 5; ++tap) {
    EXPECT_EQ(gems->LocalScale(), Vec3(0));
    Tap(tear->Find("click"));  // one tear, five times
    RunFor(0.3f);
  }
  EXPECT_EQ(popup->tearIndex, 5);
  EXPECT_EQ(gems->LocalScale(), Vec3(1));
  RunFor(0.7f);
  EXPECT_NEAR(gems->LocalPosition().x, 0, 0.5f);
  EXPECT_TRUE(popup->handTip->IsActive()) << "the gems' hand";

  int finished = 0;
  popup->OnFinished.Add(this, [&finished] { ++finished; });
  // Each gem has its own place, and the hand shows which: a child who follows it puts them all on.
  for (int gem = 1; gem <= 5; ++gem) {
    // The way is measured afresh for each gem, because the hand moves on to another gem and place
    // after each one lands. Following it five times must raise tear2Index from 1 to 5.
    const auto [from, to] = HandWay(popup->handTip);
    Press(from);
    MoveTo(to, 30);
    Release();
    RunFor(0.4f);
    EXPECT_EQ(popup->tear2Index, gem) << "the hand showed a gem to a place not its own";
  }
  EXPECT_FLOAT_EQ(gems->Find("gem1")->LocalScale().x, 1);
  EXPECT_FLOAT_EQ(gems->Find("gem2")->LocalScale().x, 0.5f);
  EXPECT_EQ(popup->tear2Index, 5);
  EXPECT_TRUE(popup->container->Find("Content/Point")->IsActive()) << "the little door glows";
  EXPECT_FALSE(popup->handTip->IsActive()) << "the hand still shows a gem to carry";
  // The reference is taken while the popup still exists; afterwards it shows whether the gem was
  // destroyed too or was left behind in the scene.
  const Ref<Node> placed = gems->Find("gem5");
  EXPECT_TRUE(RunUntil([&] { return !popup; }, 5));
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(placed) << "the gems were carried inside the popup, and went with it";
}

}  // namespace
}  // namespace tavi
