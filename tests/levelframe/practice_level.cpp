/*
 * Builds a small level from a text scene and gives its controller the steps that level tests
 * drive. A step begins in a click handler, which either ends it there or sends for a tool; a
 * carried tool's hover handler then does the work and calls EndStep, which brings the first bar
 * back and marks the step done. Several handlers add words to `heard`, so a test can read the
 * order of events from it. The fixture's Open loads the scene and fills the references that tests
 * use.
 */
#include "levelframe/practice_level.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "frame/pages/block_layer.h"
#include "levelframe/indicators/progress_indicator.h"
#include "levelframe/story/level_story_base.h"
#include "tools/drag/collision_trigger_tool.h"
#include "tools/drag/ui_tool_complete_check.h"

namespace tavi {
namespace {

// Open adds further entries to this text as it stands, so it must end with a newline and still be
// inside the top `children` list.
constexpr std::string_view kScene = R"(
use: LevelShell
children:
  - name: Page
    Practice.LevelPageManager:
      preLoadTextures: [{path: level1/wardrobe, folder: Resources, type: Sprites, cache: true}]
      dyCreateSecondIconConfig: [{iconListName: ClothesIcons, atlasName: level1/wardrobe, spriteNamePrefix: icon_cloth_}]
  - name: GameView
    Practice.GameViewController:
      useToolInOrder: true
      soap: SoapTool
      towel: TowelTool
      drops: Drops
      progress: Progress
      pars: [Worn]
      tools: [FirstBar/WaterTool, FirstBar/RoomTool, FirstBar/MouthTool, FirstBar/MilkTool, FirstBar/SleepTool]
    children:
      - {name: Room, sprite: level1/bath#room, z: 4}
      - {name: TubBack, sprite: level1/bath#tubBack, z: 3}
      - {name: Baby, rig: level1/bath#baby, z: 2}
      - {name: TubFront, sprite: level1/bath#tubFront, z: 1}
      - {name: Drops, sprite: level1/bath#waterT}
      - {name: BabyTarget, use: LevelTarget, at: level1/bath#babyTarget, children: [{name: Arrow, active: false}]}
      - {name: Worn, use: Sparkles}
  - name: Canvas/Left_Anchor/FirstBar
    children:
      - name: WaterTool
        use: StepTool
        at: ui/bars#slot1
        UIToolCompleteCheck: {touchEnable: true}
        children: [{name: Icon, sprite: level1/tools#water}]
      - {name: RoomTool, use: StepTool, at: ui/bars#slot2, children: [{name: Icon, sprite: level1/tools#room}]}
      - {name: MouthTool, use: StepTool, at: ui/bars#slot3, children: [{name: Icon, sprite: level1/tools#mouth}]}
      - {name: MilkTool, use: StepTool, at: ui/bars#slot4, children: [{name: Icon, sprite: level1/tools#milk}]}
      - {name: SleepTool, use: StepTool, at: ui/bars#slot5, children: [{name: Icon, sprite: level1/tools#sleep}]}
  - name: Canvas/SceneTools
    children:
      - {name: SoapTool, use: SceneTool, active: false, sprite: level1/bath#soap, CollisionTriggerTool: {colliders: [BabyTarget]}}
      - {name: TowelTool, use: SceneTool, active: false, sprite: level1/bath#towel, CollisionTriggerTool: {}}
  - name: Canvas/Left_Anchor/SecondIcons
    children:
      - name: DummyIcons
        use: IconGroup
        CreatSecondIcons: {}
        children:
          - {name: HeartDummy, use: BarIcon, children: [{name: Icon, sprite: level1/wardrobe#icon_naizui_1}]}
          - {name: StarDummy, use: BarIcon, children: [{name: Icon, sprite: level1/wardrobe#icon_naizui_2}]}
)";

/// The second bar's groups, as the scene lists them and the page builds them.
enum IconGroup { kDummies, kClothes };

// Goes through the page's static Instance, so it needs a page that is already open.
Ref<GameUIController> Ui() { return Practice::LevelPageManager::Instance->uiController; }

}  // namespace

namespace Practice {

TAVI_COMPONENT(LevelPageManager, BaseLevelPageManager) {}

// The scene text can fill a field or call a handler by the names registered here. `heard` and
// `hintAt` are left out, since tests reach them from code.
TAVI_COMPONENT(GameViewController, LevelView) {
  TAVI_FIELDS(soap, towel, drops, progress);
  TAVI_METHODS(OnToolWaterClick, OnToolSoapHover, OnToolRoomClick, OnToolTowelHover, OnToolMouthClick, OnChangeClothes,
               OnChangeDummy, OnToolMilkClick, OnToolSleepClick, OnToolSoapStart, OnToolsStart, OnToolSoapEnd,
               OnSoapComplete);
}

Routine GameViewController::ShowStory() {
  if (startStory) co_await startStory->PlayThrough();
}

// Touch goes off before the first wait, so a second tap while the bar is leaving does not start
// the step again. The soap's move is not awaited: this routine ends there, and OnToolSoapHover
// finishes the step.
Routine GameViewController::OnToolWaterClick(Ref<UIToolCompleteCheck> step) {
  step->SetTouchEnable(false);
  co_await Ui()->HideFirstBar();
  ObsDomoveInAndWait(soap, {.aim = soap->colliders[0]});
}

void GameViewController::OnToolsStart(Ref<CollisionTriggerTool> tool) { heard.push_back(tool->node()->name); }

Routine GameViewController::OnToolSoapHover() {
  co_await OnToolMoveHover(soap, {.offset = {1, 0.5f}, .during = 0.3f, .angle = 45});
  co_await Seconds(0.5f);
  co_await DoMoveAway(soap);
  EndStep(0);
}

// The towel has no colliders in the scene, unlike the soap, so its target is set here by name
// before it jumps in.
Routine GameViewController::OnToolRoomClick(Ref<UIToolCompleteCheck> step) {
  step->SetTouchEnable(false);
  SetupCollisionTriggerToolTarget("TowelTool", "Baby");
  co_await Ui()->HideFirstBar();
  ToolJumpIn(towel, {.aim = drops->node()->Position()});
}

Routine GameViewController::OnToolTowelHover() {
  progress->showProgress("Towel");
  // Drops fade as they are wiped, and progress is full at alpha 0.15, not at zero: alpha 1 gives
  // 0, 0.575 gives 0.5 and 0.15 gives 1.
  const auto report = [this] { progress->setProgress("Towel", (1 - drops->color.a) / 0.85f); };
  co_await OnWipeHover(towel, drops->color, {.speed = -1, .onStep = {this, report}});
  EndStep(1);
}

// This step does not hide the first bar, so it marks itself done directly and does not go through
// EndStep.
Routine GameViewController::OnToolMouthClick(Ref<UIToolCompleteCheck> step) {
  step->SetTouchEnable(false);
  co_await Choose(kClothes, "level1/clothes", "level1/tick");
  heard.push_back("ticked");
  Ui()->HideSecondBar(true);
  SetToolDone(step);
}

Routine GameViewController::OnChangeClothes(Ref<Node> icon, int number) {
  // Written before the flight, and "worn" after it, so a test can tell a pick from an arrival. An
  // icon named Hat with number 2 gives "Hat 2".
  heard.push_back(icon->name + " " + std::to_string(number));
  co_await FlyChoice(icon, drops->node()->Position(), 0);
  heard.push_back("worn");
}

void GameViewController::OnToolMilkClick(Ref<UIToolCompleteCheck> step) {
  // The step is done when the next button is pressed, not now. The lambda keeps its own copy of
  // `step`, because this call has returned by then.
  Ui()->ShowNextStepBtn({this, [this, step] { SetToolDone(step); }});
}

// The index is a place in checkTools: 0 for the soap's step and 1 for the towel's.
void GameViewController::EndStep(int index) {
  Ui()->ShowFirstBar();
  SetToolDone(checkTools[index]);
}

Routine GameViewController::StartFinishStory() {
  heard.push_back("finish");
  // The game is reported done after the finish story has played through, or at once when there is
  // none.
  if (finishStory) co_await finishStory->PlayThrough();
  OnGameDone();
}

}  // namespace Practice

void PracticeLevelTest::Open(std::string_view more) {
  DefineScene("MapPage", "children: []");
  DefineScene("HomePage", "children: []");
  DefineScene("Practice", std::string(kScene) + std::string(more));
  // A failed load leaves this function but not the calling test, and the three references below
  // then stay unset.
  ASSERT_TRUE(Scenes::LoadNow("Practice"));
  page = On<Practice::LevelPageManager>("Page");
  view = page->gameViewController;
  ui = page->uiController;
}

void PracticeLevelTest::OpenAndWait() {
  Open();
  RunFor(3);
}

bool PracticeLevelTest::IsBlocked() { return static_cast<bool>(Node::Root().InChildren<BlockLayer>()); }

}  // namespace tavi
