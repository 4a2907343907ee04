/*
 * Lets the automatic player loose on small scenes written in YAML and checks that it wins them, or
 * that it reports the fault planted in them. The scenes call methods of the components Trail and
 * Yard by name, and a win ends in SaveLvCompleteCount() followed by loading HomePage. Play()
 * starts the game with such a scene in place and turns a Failure into text, so an empty result
 * means a run without fault. The last test plays a level of the game itself and compares traces.
 */
#include "playtest/playthrough.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/assets/assets.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/ui/slider.h"
#include "frame/Bone2D/armature.h"
#include "frame/audio/audio_manager.h"
#include "frame/pages/block_layer.h"
#include "frame/pages/loading.h"
#include "frame/pages/unlock_manager.h"
#include "frame/widgets/hand.h"
#include "tools/drag/collision_trigger_tool.h"

namespace tavi {
namespace {

/// A small page: pour until the gauge is in its middle band, then tap the button that comes.
constexpr const char* kYard = R"(
children:
  - name: Canvas
    tag: Canvas
    Canvas: {}
    Yard: {jug: Jug, gauge: Gauge, onward: Onward, doll: Doll, animation: tap, sound: UI/shiny}
    children:
      - {name: Doll, rig: ui/hints#tapHand, scale: 0}
      - {name: Gauge, Slider: {fill: .}, Image: {sprite: ui/buttons#pill}}
      - {name: Pot, use: LevelTarget, position: [200, 200], size: [200, 200]}
      - name: Jug
        use: SceneTool
        sprite: ui/buttons#play
        position: [-200, -300]
        CollisionTriggerTool: {colliders: [Pot], onHoverCollisionsEvt: Yard.Pour, onToolEnd: Yard.Judge}
      - {name: Home, use: PictureButton, sprite: ui/buttons#home, position: [0, 400], Button: {onClick: Yard.Spoil}}
      - {name: Onward, use: PictureButton, sprite: ui/buttons#next, position: [0, 0], active: false,
         Button: {onClick: Yard.Leave}}
)";

/// Lather an area, rinse it, and colour it in.
constexpr const char* kWashing = R"(
children:
  - name: Canvas
    tag: Canvas
    Canvas: {}
    Yard: {}
    children:
      - {name: Foam, position: [100, 200], scale: 100}
      - {name: Wall, use: ScribbleSurface, position: [100, 200], scale: 100, PaintCompleteChecker: {checkData: grid}}
      - {name: Soap, use: LatherTool, sprite: ui/buttons#play, position: [-250, -400],
         FoamTool: {checkData: grid, foamAddContainer: Foam, onAddComplete: {call: Yard.Reveal, with: Shower}}}
      - {name: Shower, use: RinseTool, sprite: ui/buttons#play, position: [0, -400], active: false,
         FoamCleanTool: {foamTools: [Soap], onCleanComplete: {call: Yard.Reveal, with: Pen}}}
      - {name: Pen, use: ScribblePen, sprite: ui/buttons#play, position: [250, -400], active: false,
         ScribbleTool: {painterCanvas: Wall, check: Wall, OnCheckComplete: Yard.Leave}}
)";

/// Take the stick through the gate to the post in one stroke: the straight way misses the gate.
constexpr const char* kGate = R"(
children:
  - name: Canvas
    tag: Canvas
    Canvas: {}
    Trail: {stick: Stick, gate: Gate, post: Post, hand: Hand}
    children:
      - {name: Gate, use: LevelTarget, position: [300, 0], size: [160, 160]}
      - {name: Post, use: LevelTarget, position: [-200, 400], size: [160, 160]}
      - name: Stick
        use: SceneTool
        sprite: ui/buttons#play
        position: [-200, -400]
        CollisionTriggerTool: {colliders: [Gate, Post], onHoverCollisionsEvt: Trail.Pass, onToolEnd: Trail.Forget}
      - {name: Hand, active: false, sprite: ui/hints#hand}
)";

/// Of six buttons only the one that the tapping hand points at leads on; the others spoil the run.
constexpr const char* kChoice = R"(
children:
  - name: Canvas
    tag: Canvas
    Canvas: {}
    children:
      - {name: Judge, Yard: {}}
      - {name: A, use: PictureButton, sprite: ui/buttons#play, position: [-200, 300], Button: {onClick: Yard.Spoil}}
      - {name: B, use: PictureButton, sprite: ui/buttons#play, position: [0, 300], Button: {onClick: Yard.Spoil}}
      - {name: C, use: PictureButton, sprite: ui/buttons#play, position: [200, 300], Button: {onClick: Yard.Spoil}}
      - {name: D, use: PictureButton, sprite: ui/buttons#play, position: [-200, -300], Button: {onClick: Yard.Spoil}}
      - {name: E, use: PictureButton, sprite: ui/buttons#play, position: [0, -300], Button: {onClick: Yard.Spoil}}
      - {name: F, use: PictureButton, sprite: ui/buttons#play, position: [200, -300], Button: {onClick: Yard.Leave}}
      - {name: Finger, rig: [ui/hints#tapHand, tap], position: [200, -300]}
)";

}  // namespace

/// The way that the hand shows is the only one that wins.
class Trail final : public Component {
 public:
  Ref<CollisionTriggerTool> stick;
  Ref<Collider> gate, post;
  Ref<Node> hand;

  // Called while the stick hovers over a collider. The post counts only if the gate was passed
  // earlier in the same stroke. The straight way from (-200, -400) to (-200, 400) keeps x at -200,
  // while the gate spans 220 to 380.
  void Pass() {
    if (stick->currentCollider == gate) throughGate_ = true;
    if (stick->currentCollider != post || !throughGate_) return;
    stick->node()->SetActive(false);
    Hand::Hide(hand);
    UnlockManager::instance().SaveLvCompleteCount();
    Loading::Create("HomePage");
  }
  // Runs when the tool is let go, so the gate and the post cannot be reached in two separate
  // strokes.
  void Forget() { throughGate_ = false; }

 private:
  void Begin() override {
    // The shown path bends through the gate, which is the one hint that the straight way will not
    // do.
    Hand::ShowPath(hand, {stick->node()->Position(), gate->node()->Position(), post->node()->Position()});
  }

  bool throughGate_ = false;
};

// The YAML reaches fields and methods by these names, such as Trail.Pass; a renamed one must
// change there too.
TAVI_COMPONENT(Trail, Component) {
  TAVI_FIELDS(stick, gate, post, hand);
  TAVI_METHODS(Pass, Forget);
}

// Serves three scenes. The washing and choice scenes leave its references unset, so they may call
// Reveal, Spoil and Leave but not Pour or Judge, which use the jug and the gauge.
class Yard final : public Component {
 public:
  Ref<CollisionTriggerTool> jug;
  Ref<Slider> gauge;
  Ref<Node> onward;
  Ref<Bone2D::Armature> doll;
  std::string animation, sound;
  // Faults that the planted-fault test switches on by editing the YAML; they are off otherwise.
  bool leavesBlocker = false, leavesLoop = false, countsTwice = false;

  // Fills 0.4 of the gauge a second. From empty, the band that Judge() accepts lasts from 0.45 /
  // 0.4 = 1.125 to 0.55 / 0.4 = 1.375 seconds, so the player has to let go within a quarter of a
  // second.
  void Pour() { gauge->SetValue(gauge->Value() + 0.4f * Time::Delta()); }
  void Judge() {
    // A miss empties the gauge, so that the next try starts from nothing and the same pouring time
    // works again.
    if (gauge->Value() < 0.45f || gauge->Value() > 0.55f) return gauge->SetValue(0);
    // The jug goes first, so it cannot be poured again while the celebration runs.
    jug->node()->SetActive(false);
    Start(Celebrate());
  }
  // Links the washing steps: finished lather reveals the shower, and a finished rinse reveals the
  // pen.
  void Reveal(Ref<Node> thing) { thing->SetActive(true); }
  void Spoil() { Log::Error("the player went home"); }
  void Leave() {
    // The win is counted before the scene is left. One count is right; the second is a planted
    // fault.
    for (int count = countsTwice ? 2 : 1; count > 0; --count) UnlockManager::instance().SaveLvCompleteCount();
    if (leavesLoop) AudioManager::Instance()->PlayMusic("UI/shiny", 1, true, true);
    Loading::Create("HomePage");
  }

 private:
  // Blocks input until the animation is over, and then shows the button that leads on. With
  // leavesBlocker the button appears while the layer still covers it, which is the fault to be
  // reported.
  Routine Celebrate() {
    BlockLayer::Show();
    PlaySound(sound);
    co_await doll->PlayThrough(animation);
    if (!leavesBlocker) BlockLayer::Remove();
    onward->SetActive(true);
  }
};

TAVI_COMPONENT(Yard, Component) {
  TAVI_FIELDS(jug, gauge, onward, doll, animation, sound, leavesBlocker, leavesLoop, countsTwice);
  TAVI_METHODS(Pour, Judge, Reveal, Spoil, Leave);
}

namespace playtest {
namespace {

using testing::HasSubstr;

void DefineGrid() {
  Manifest::CheckPoints& grid = Assets::EditIndex().checkPoints["grid"] = {.grid = 48};
  // Seven rows of seven points, 48 apart and centred on the origin: i = 0 gives (-144, -144), i =
  // 24 gives (0, 0) and i = 48 gives (144, 144).
  for (int i = 0; i < 49; ++i) grid.points.emplace_back((i % 7 - 3) * 48, (i / 7 - 3) * 48);
}

/// Gives the failure, or "".
std::string Play(const std::string& scene, Options options = {}) {
  const auto start = [&](Engine& engine, const StartOptions&) {
    // The game opens first because starting it opens the assets anew; a grid or scene defined
    // earlier would be lost.
    if (!OpenGame(engine, {.scene = "Yard"})) return false;
    DefineGrid();
    Assets::AddFile("yard", scene);
    Assets::EditIndex().scenes["Yard"] = {"yard", "Yard.yaml"};
    return Scenes::LoadNow("Yard");
  };
  try {
    options.startGame = start;
    Playthrough(Goal::Of({Entry::Kind::Scene, "Yard"}), options).Play();
  } catch (const Failure& failure) {
    return failure.what();
  }
  return "";
}

TEST(Playthrough, LearnsToPourAndNeverGoesHome) { EXPECT_EQ(Play(kYard), ""); }

TEST(Playthrough, ATraceThatCannotBeWrittenIsAFault) {
  // On Linux /dev/full can be opened, but writing to it fails as on a full disk, so the error has
  // to be noticed after the opening.
  EXPECT_THROW(Play(kYard, {.traceFile = "/dev/full"}), std::runtime_error);
}

TEST(Playthrough, LathersRinsesAndColoursIn) { EXPECT_EQ(Play(kWashing), ""); }

TEST(Playthrough, TakesAToolAlongTheWayThatTheHandShows) { EXPECT_EQ(Play(kGate), ""); }

// The finger stands at (200, -300), the place of button F, the one wired to Yard.Leave.
TEST(Playthrough, TapsWhatTheTappingHandPointsAt) { EXPECT_EQ(Play(kChoice), ""); }

TEST(Playthrough, FailsOnPlantedFaultsAndNamesThem) {
  // The expected points are in screen coordinates, with the canvas origin at (384, 576): a pot
  // moved to (900, 200) lies at (1284, 776), beyond the width of 768.
  const struct {
    std::string_view piece, replacement, report;
  } faults[] = {
      {"position: [200, 200]", "position: [900, 200]", "Canvas/Pot at (1284, 776) is off the screen"},
      {"jug: Jug", "jug: Jug, leavesBlocker: true", "is under BlockLayer2"},
      {"sound: UI/shiny", "sound: UI/none", "Sound not found: UI/none"},
      {"animation: tap", "animation: top", "has no animation \"top\""},
      {"jug: Jug", "jug: Jug, countsTwice: true", "Yard was counted as completed twice"},
      {"jug: Jug", "jug: Jug, leavesLoop: true", "a loop of a former scene still sounds: UI/shiny"},
  };
  for (const auto& [piece, replacement, report] : faults) {
    std::string scene = kYard;
    // Replaces the first match in a fresh copy of the scene. A piece that is no longer in kYard
    // makes replace() throw, so an edit of the YAML cannot silently leave a fault unplanted.
    EXPECT_THAT(Play(scene.replace(scene.find(piece), piece.size(), replacement)), HasSubstr(report));
  }
}

TEST(Playthrough, TheSameSeedGivesTheSameRun) {
  const TemporaryFolder folder;
  // Both runs write to the same file, so its lines are read into memory before the next run. Lines
  // with " log " are left out of the comparison.
  const auto traceOf = [file = folder.Path() + "/trace"](std::uint64_t seed) {
    Playthrough(Goal::Of({Entry::Kind::Scene, "Level6", kClosingLevel}),
                {.seed = seed, .mash = true, .traceFile = file})
        .Play();
    std::string lines;
    std::ifstream trace(file);
    for (std::string line; std::getline(trace, line);) {
      if (line.find(" log ") == std::string::npos) lines += line + "\n";
    }
    return lines;
  };
  const std::string first = traceOf(7);
  EXPECT_EQ(traceOf(7), first);
  // A different seed must change the trace; otherwise the equality above would hold even for a
  // trace that says nothing about the run.
  EXPECT_NE(traceOf(8), first);
}

}  // namespace
}  // namespace playtest
}  // namespace tavi
