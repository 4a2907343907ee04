/*
 * Checks how groups in a drawing become the parts of a rig, and how keys, gestures and stage
 * directions become its clips. The RigTest constructor writes an actor, pip, with a few gestures,
 * and a story that places him. Stage then compiles the story's clips without a full bake and
 * leaves the result in rig, which Part, IndexOf and Value read. Tests that call Bake use Rig to
 * load the stored form instead. Positions count from the parent's pivot with y upwards.
 */
#include <algorithm>
#include <optional>

#include "bake/bake_test.h"
#include "bake/rig/clips.h"

namespace tavi::bake {
namespace {

using enum RigData::Channel;
using testing::AllOf;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Optional;

// An empty value does not match, so this also checks that the clip has a track for it.
auto About(float value) { return Optional(FloatNear(value, 0.11f)); }

class RigTest : public BakeTest {
 protected:
  RigTest() {
    // The order of the displays gives the numbers that the tests compare: for the face calm is 0,
    // wet 1 and open 2, and for the hat cap is 0. The hair is drawn before the head, outside its
    // group, yet follows it.
    Write("cast/pip.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -90 100 100"><g data-rig="pip">
      <g data-bone="hair" data-follow="head"><rect x="-12" y="-62" width="24" height="30"/></g>
      <g data-bone="arm" data-pivot="10 -30"><rect x="10" y="-32" width="20" height="4" fill="red"/></g>
      <g data-bone="head" data-pivot="0 -40">
        <g data-slot="face"><circle data-display="calm" cy="-50" r="9"/><circle data-display="wet" cy="-50" r="8"/>
                            <circle data-display="open" cy="-50" r="7"/></g>
        <g data-slot="hat" data-shown="none"><rect data-display="cap" y="-70" width="9" height="9"/></g>
      </g></g></svg>)");
    // The numbers matter below: idle comes round after 2 seconds and cry after 0.7, wave ends at
    // 40 degrees after 1 second, and reach is a single pose at 90.
    Write("cast/pip.clips.yaml", R"(pip:
      idle: {loop: true, keys: {head: {turn: {0: 0, 1: 4, 2: 0}}, face: {show: calm}}}
      cry: {loop: true, keys: {arm: {turn: {0: 80, 0.35: 100, 0.7: 80}}, face: {show: wet}}}
      reach: {keys: {arm: {turn: 90}}}
      wave: {keys: {arm: {turn: {0: 0, 0.5: 40, 1: 40}}}}
      talk: {loop: true, length: 1, keys: {face: {show: open}}}
      dress: {keep: true, length: 0.5, keys: {hat: {show: cap}}})");
    Draw("a", R"svg(<g data-rig="story" data-pivot="0 0">
      <g data-actor="pip" data-cast="cast/pip#pip" transform="translate(100 90) scale(-2 2)">
        <g data-slot="foam" data-after="face" data-alpha="0.5"><circle cx="5" cy="-60" r="4"/></g>
      </g></g>)svg");
  }

  // Replaces the story's clips and then rig as a whole, so a reference taken from Part before the
  // call must not be used after it.
  void Stage(const std::string& clips, const std::vector<DialogueRow>& rows = {}) {
    Write("a.clips.yaml", "story:\n" + clips);
    const Content content(folder / "content");
    Cache cache(folder / "cache");
    Studio studio(content, cache);
    rig = CompileRig(studio.RigOf(studio.FindRig("a#story", {})), rows);
  }

  const RigData::Part& Part(const std::string& name) const { return rig.parts.at(IndexOf(name)); }
  // An unknown name gives the number of parts, with which Part throws and Value finds no track.
  int IndexOf(const std::string& part) const {
    return std::ranges::find(rig.parts, part, &RigData::Part::name) - rig.parts.begin();
  }

  /// Empty when the clip leaves the value alone.
  std::optional<float> Value(const std::string& clip, const std::string& part, RigData::Channel channel,
                             float time) const {
    for (const RigData::Track& track : rig.FindClip(clip)->tracks) {
      if (track.part == IndexOf(part) && track.channel == channel) return track.ValueAt(time);
    }
    return std::nullopt;
  }

  // Compares the clip's tracks at two times and names the part that differs.
  void ExpectSamePose(const std::string& name, float time, float otherTime) const {
    for (const RigData::Track& track : rig.FindClip(name)->tracks) {
      EXPECT_NEAR(track.ValueAt(time), track.ValueAt(otherTime), 0.11f) << rig.parts[track.part].name;
    }
  }

  RigData rig;
};

TEST_F(RigTest, GroupsBecomePartsInDrawingOrder) {
  // The spout is defined apart and used mirrored, so its bone has to be placed through the
  // transform of the use.
  Draw("a", R"svg(<defs><g id="spout"><g data-bone="tip" data-pivot="10 0"><rect width="20" height="4"/></g></g></defs>
    <g data-rig="kettle" data-pivot="100 80"><rect x="80" y="40" width="40" height="40"/><circle cx="90" cy="50" r="2"/>
      <g transform="translate(100 30)"><g data-bone="lid" data-pivot="-20 10">
        <g data-slot="steam" data-shown="cloud"><circle data-display="puff" r="4"/><circle data-display="cloud" r="8"/></g>
      </g></g>
      <use href="#spout" transform="translate(80 50) scale(-1 1)"/><circle cx="100" cy="60" r="3"/></g>)svg");
  Write("a.variants.yaml", "puff: [{}, {}]");
  Bake();
  rig = Rig("a#kettle");
  std::vector<std::string> names;
  for (const RigData::Part& part : rig.parts) names.push_back(part.name);
  // Loose shapes that follow one another make one part. The last circle comes after the tip and
  // has to be drawn over it, so it needs a second one, "kettle_art2".
  EXPECT_THAT(names, ElementsAre("kettle_art", "lid", "steam", "tip", "tip_art", "kettle_art2"));
  // The lid's pivot lies at (100 - 20, 30 + 10) = (80, 40) on the page, which is 20 left of and 40
  // above the rig's pivot (100, 80).
  EXPECT_THAT(Part("lid").position, IsAbout(-20, 40));
  EXPECT_THAT(Part("steam").position, IsAbout(20, 10));
  // Mirrored, the tip's pivot lies at 80 - 10 = 70 across and 50 down.
  EXPECT_THAT(Part("tip").position, IsAbout(-30, 30));
  // The two variants of the puff take the numbers 0 and 1, so the cloud comes third.
  EXPECT_EQ(Part("steam").shown, 2);
  EXPECT_THAT(manifest.sprites.at(Part("steam").displays[1].sprite).pivot, IsAbout(0.5, 0.5));
  EXPECT_THAT(manifest.rigs.at("a#kettle").position, IsAbout(0, -30));
}

TEST_F(RigTest, KeysCountFromTheDrawnPoseAndOnlyMovesArePutBack) {
  Draw("a", R"(<g data-rig="story" data-pivot="0 0"><circle data-slot="lid" cx="30" cy="20" r="4"/></g>)");
  Stage(R"(
    open: {keys: {lid: {move: {0: [0, 0], 1: [10, 6, linear], 2: [0, 0, step]}, alpha: {0: 1, 1: [0, in-quad]}}},
           events: {2.5: click}}
    rest: {length: 1})");
  // The lid is drawn at 30 and the key adds 10 by second 1, so halfway it stands at 35.
  EXPECT_THAT(Value("open", "lid", X, 0.5f), About(35));
  // The step holds the last offset until its own time: -20 + 6 until second 2.
  EXPECT_THAT(Value("open", "lid", Y, 1.9f), About(-14));
  // In-quad has gone a quarter of the way at half time, so alpha is 1 - 0.25.
  EXPECT_THAT(Value("open", "lid", Alpha, 0.5f), Optional(FloatNear(0.75f, 0.002f)));
  // The event comes after the last key and makes the clip longer.
  EXPECT_EQ(rig.clips[0].length, 2.5f);
  EXPECT_EQ(rig.clips[0].tracks[0].keys.size(), 4) << "straight stretches need only their ends";
  // "open" moves the lid, so "rest" sets its place again. The alpha gets no track there, although
  // "open" changed that too.
  EXPECT_THAT(Value("rest", "lid", X, 0), About(30));
  EXPECT_FALSE(Value("rest", "lid", Alpha, 0));
}

TEST_F(RigTest, InheritedClipsSkipWhatIsMissingAndAreOverriddenByChannel) {
  Draw("a", R"(<g data-rig="story"><g data-bone="arm"/><g data-bone="leg"/></g>)");
  // This rig has no wing. An inherited clip may name such a part, while a clip of the rig's own
  // may not, as the last test shows.
  Write("moves.clips.yaml",
        "any: {hop: {length: 2, keys: {arm: &up {turn: 10, scale: 2}, wing: {turn: 5}, leg: {<<: *up}}}}");
  Stage("  like: moves#any\n  hop: {keys: {arm: {turn: 30}}}");
  EXPECT_EQ(rig.clips.at(0).length, 2);
  EXPECT_THAT(Value("hop", "arm", Rotation, 0), About(30));
  // Only the turn is overridden, so the arm's scale still comes from the inherited clip.
  EXPECT_THAT(Value("hop", "arm", ScaleX, 0), About(2));
  EXPECT_THAT(Value("hop", "leg", Rotation, 0), About(10));
}

TEST_F(RigTest, AnActorStandsWhereItWasPlacedWithItsExtraSlots) {
  Stage("  fade: {stage: {pip: {alpha: 0, move: [7, 0], for: 1, ease: linear}}}");
  EXPECT_THAT(Part("pip").position, IsAbout(100, -90));
  EXPECT_THAT(Part("pip").scale, IsAbout(-2, 2));
  EXPECT_THAT(Part("pip.head").position, IsAbout(0, 40));
  // The extra slot is drawn right after the face and hangs from the head as the face does, so its
  // place counts from the head's pivot: 60 - 40 = 20 up.
  EXPECT_EQ(IndexOf("foam"), IndexOf("pip.face") + 1);
  EXPECT_THAT(Part("foam").position, IsAbout(5, 20));
  // The move of 7 is added as it stands. The actor's mirrored scale of -2 does not affect it.
  EXPECT_THAT(Value("fade", "pip", X, 1), About(107));
  EXPECT_THAT(Value("fade", "pip.arm_art", Alpha, 0.5f), About(0.5f));
  // Half of the slot's own alpha of 0.5, since the fade multiplies what was drawn.
  EXPECT_THAT(Value("fade", "foam", Alpha, 0.5f), About(0.25f));
  EXPECT_THAT(Value("fade", "pip.hair", Rotation, 1), About(4)) << "it follows the idling head";
  EXPECT_EQ(Part("pip.hair").position, Part("pip.head").position);
}

TEST_F(RigTest, GesturesBlendAndLetGo) {
  Stage("  act: {stage: {pip: [{play: wave}, {at: 2, play: reach}, {at: 3, play: cry}]}}\n  calm: {}");
  EXPECT_THAT(Value("act", "pip.arm", Rotation, 1), About(40));
  // The wave ended at second 1 with the arm at 40, and half a second later the arm is back at
  // rest.
  EXPECT_THAT(Value("act", "pip.arm", Rotation, 1.5f), About(0));
  // A tenth of a second into the reach the arm is halfway to 90.
  EXPECT_THAT(Value("act", "pip.arm", Rotation, 2.1f), About(45));
  // The reach has no length of its own, but its pose is held until the next gesture.
  EXPECT_THAT(Value("act", "pip.arm", Rotation, 2.9f), About(90));
  EXPECT_GT(Value("act", "pip.arm", Rotation, 3.1f), 80) << "it does not sag between two raised poses";
  // Displays cannot be blended, so the face changes at once.
  EXPECT_EQ(Value("act", "pip.face", Display, 3), 1);
  EXPECT_EQ(Value("calm", "pip.face", Display, 0), 0);
}

TEST_F(RigTest, TailsAndLoopsComeRoundWithoutAJump) {
  Stage(R"(
    once: {length: 1.3, stage: {pip: [{play: cry}, {at: 1, play: [cry, wave]}]}}
    round: {loop: true, length: 3, stage: {pip: [{play: reach}, {at: 1.1, play: cry}]}})");
  const RigData::Clip& once = rig.clips[0];
  // After its 1.3 seconds the clip goes on in a tail that repeats. The tail is as long as idle's
  // loop, which is no multiple of cry's 0.7, and still its end has to meet its start.
  EXPECT_EQ(once.tail, 2);
  ExpectSamePose("once", once.length, once.length + once.tail);
  // The two times are almost half a swing apart, so the arm must really move in the tail and not
  // just hold a pose.
  EXPECT_GT(std::abs(*Value("once", "pip.arm", Rotation, 1.4f) - *Value("once", "pip.arm", Rotation, 1.73f)), 15);
  for (const char* part : {"pip.arm", "pip.head"}) {
    // Idle's 2 seconds do not fit into 3, and the clip ends in another gesture than it began with,
    // yet the loop must close without a jump.
    EXPECT_THAT(Value("round", part, Rotation, 3), About(*Value("round", part, Rotation, 0)));
  }
}

TEST_F(RigTest, DialogueClipsKeepTimeWithTheirVoicesAndJoinUp) {
  Stage(R"(
    "1": {stage: {pip: [cry, talk, {move: [20, 0]}]}}
    "2": {})",
        {{"1", 0.5f, 2}, {"2", 0, 1}});
  EXPECT_NEAR(rig.clips[0].length, 3, 0.01f);
  // The mouth opens between 0.75 and 0.85 and closes between 2.75 and 2.85, so it stays open for
  // the row's 2 seconds. At 4 the clip itself is over, and the crying goes on.
  for (const auto& [time, face] : {std::pair{0.75f, 1}, {0.85f, 2}, {2.75f, 2}, {2.85f, 1}, {4.f, 1}}) {
    EXPECT_EQ(Value("1", "pip.face", Display, time), face) << time;
  }
  // The second clip says nothing of the place, so it takes over where the first left the actor:
  // 100 + 20.
  EXPECT_THAT(Value("2", "pip", X, 0), About(120));
  EXPECT_EQ(Value("2", "pip.face", Display, 0.5f), 1) << "still crying, no longer talking";
}

TEST_F(RigTest, ChosenDisplaysStay) {
  Stage(R"(
    dress: {length: 3, stage: {pip: [{play: dress}, {at: 1, play: cry}], pip.face: {at: 2, show: open}}}
    later: {})");
  // Second 4 is past the clip's end, and the cap is still on because the gesture says keep.
  EXPECT_EQ(Value("dress", "pip.hat", Display, 4), 0);
  // The open face set at second 2 wins over the crying that began at second 1.
  EXPECT_EQ(Value("dress", "pip.face", Display, 4), 2);
  // With no track for the hat, the later clip does not take it off again.
  EXPECT_FALSE(Value("later", "pip.hat", Display, 0));

  Draw("a", R"(<g data-rig="story"><g data-actor="pip" data-cast="cast/pip#pip" data-show="hat=cap face=wet"/></g>)");
  Stage("  stand: {}");
  EXPECT_EQ(Part("pip.hat").shown, 0);
  EXPECT_EQ(Value("stand", "pip.face", Display, 1), 1) << "idle does not undo it";
}

TEST_F(RigTest, AStillPictureTakesItsPose) {
  Draw("a", R"svg(<g data-sprite="photo" data-box="0 0 100 100">
    <g data-cast="cast/pip#pip" data-pose="reach" transform="translate(40 100) scale(1.5)"/></g>)svg");
  Bake();
  // The arm turns about (55, 55) in the box and reaches up to 25, so a point at (55, 50) lies on
  // it. The hair is there too, but is drawn before the arm.
  EXPECT_EQ(Pixel("a#photo", {0.55f, 0.5f}), 0xffff0000) << "the raised arm";
  // Unturned, the arm would span 55 to 85 across and 52 to 58 down, and so cover this point at
  // (75, 55).
  EXPECT_EQ(Pixel("a#photo", {0.75f, 0.45f}), 0) << "where it was drawn";
}

TEST_F(RigTest, AChangedGestureReachesTheClipsThatStageIt) {
  Write("a.clips.yaml", "story: {go: {stage: {pip: reach}}}");
  Bake();
  // Only the character's file changes. The story's clip was compiled from it, so a result kept
  // from the first bake would still show 90.
  Write("cast/pip.clips.yaml", "pip: {reach: {keys: {arm: {turn: 45}}}}");
  Bake();
  rig = Rig("a#story");
  EXPECT_THAT(Value("go", "pip.arm", Rotation, 0), About(45));
}

TEST_F(RigTest, BadClipsAreNamedByFileAndLine) {
  const std::pair<std::string, const char*> cases[] = {
      {"go: {lenght: 1}", "unknown key \"lenght\""},
      {"go: {keys: {wing: {turn: 1}}}", "no part \"wing\""},
      {"go: {keys: {foam: {spin: 1}}}", "unknown key \"spin\""},
      {"go: {keys: {foam: {move: 1}}}", "move takes 2"},
      {"go: {keys: {foam: {turn: {1: [2, wobbly]}}}}", "unknown easing \"wobbly\""},
      {"go: {keys: {foam: {show: lots}}}", "no display \"lots\""},
      {"go: {stage: {pip: fly}}", "no gesture \"fly\""},
      {"go: {stage: {foam: cry}}", "only an actor"},
      {"go: {after: stop}", "no earlier clip"},
      {"like: '#story'", "like itself"},
      {"dialogue: lost", "no dialogue \"lost\""},
  };
  for (const auto& [line, message] : cases) {
    Write("a.clips.yaml", "story:\n  " + line);
    EXPECT_THAT(Failure(), AllOf(HasSubstr("content/a.clips.yaml:2: "), HasSubstr(message))) << line;
  }
}

}  // namespace
}  // namespace tavi::bake
