/*
 * Keeps a level's progress: SetToolDone starts a timed celebration, which ends by marking the tool
 * complete and recounting the finished steps. The recount either unlocks the next tool or, at
 * five, starts the ending through OnAllToolsDone. Progress is not stored but read from
 * `checkTools`, which has to be filled beforehand. The rest tells the hints whether the child is
 * being waited for, and hands tools their targets out of the colliders gathered in Begin.
 */
#include "levelframe/view/base_game_view_controller.h"

#include <algorithm>

#include "engine/motion/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "engine/scene/loader.h"
#include "engine/ui/graphic.h"
#include "frame/Bone2D/slot.h"
#include "frame/audio/audio_manager.h"
#include "frame/popups/base_pop_up.h"
#include "levelframe/page/game_page_manager.h"
#include "levelframe/story/level_story_base.h"
#include "levelframe/ui/base_game_ui_controller.h"
#include "tools/drag/canvas_drag.h"
#include "tools/drag/collision_trigger_tool.h"
#include "tools/drag/ui_tool_complete_check.h"

namespace tavi {
namespace {

void SetTakesHits(Ref<Node> tool, bool takes) {
  if (const Ref<Graphic> graphic = tool->Get<Graphic>()) graphic->SetTakesHits(takes);
}

// The star waits 0.5 s, travels 0.5 s and is then destroyed. CelebrateStep goes on after 0.3 s, so
// the tool is marked done before the star arrives.
void SendStarTo(Ref<Node> tool) {
  const Ref<Node> star = Instantiate("StarAnimImage");
  Move(star, tool->Position() + Vec3(0.2f, 0, 0), 0.5f).SetDelay(0.5f).OnComplete(star, [star] { Destroy(star); });
}

}  // namespace

TAVI_COMPONENT(BaseGameViewController, BaseView) {
  TAVI_FIELDS(startStory, finishStory, useToolInOrder, bg);
  TAVI_METHODS(SetToolDone, OnGameDone);
}

void BaseGameViewController::Created() {
  if (startStory) startStory->node()->SetActive(true);
}

void BaseGameViewController::Begin() {
  // A snapshot: colliders made later are not in it, and SetupCollisionTriggerToolTarget finds no
  // targets before this has run.
  allColliderTargets = AllInChildren<Collider>(Search::All);
  if (const Ref<BaseGameUIController> ui = GamePageManager::CurrentUI()) {
    std::ranges::copy(ui->AllInChildren<Collider>(Search::All), std::back_inserter(allColliderTargets));
  }
}

void BaseGameViewController::SetToolDone(Ref<Node> tool) { Start(CelebrateStep(tool)); }

Routine BaseGameViewController::CelebrateStep(Ref<Node> tool) {
  // A count rather than a flag, since celebrations can overlap: LevelView::OkAll starts one for
  // each tool.
  ++celebrations_;
  PlaySound("UI/shiny");
  if (const Ref<CollisionTriggerTool> trigger = tool->Get<CollisionTriggerTool>()) trigger->SetDragEnable(false);
  SetTakesHits(tool, false);
  const Ref<GamePageManager> page = GamePageManager::gamePageInstance;
  if (page && page->quanpingParticle) page->quanpingParticle->Play();
  co_await Seconds(1.5f);

  PlaySound("UI/tool_done");
  SendStarTo(tool);
  co_await Seconds(0.3f);

  tool->Send("OnComplete");
  SetTakesHits(tool, true);
  // Lowered before the recount, so that whatever CountSteps sets off no longer finds this step
  // being celebrated.
  --celebrations_;
  CountSteps();
}

int BaseGameViewController::StepsDone() const {
  return static_cast<int>(std::ranges::count_if(checkTools, &UIToolCompleteCheck::Complete));
}

bool BaseGameViewController::AwaitsNextStep() const {
  const auto next = std::ranges::find_if_not(checkTools, &UIToolCompleteCheck::Complete);
  if (celebrations_ > 0 || next == checkTools.end() || !(*next)->touchEnable) return false;
  const Ref<CanvasDrag> drag = (*next)->Get<CanvasDrag>();
  return !drag || drag->IsEnabled();
}

void BaseGameViewController::CountSteps() {
  const int done = StepsDone();
  if (done == kStepCount) {
    // Celebrating a tool again finds the count at five once more; the flag keeps the ending from
    // starting twice.
    if (!std::exchange(allToolsDone_, true)) OnAllToolsDone();
  } else if (useToolInOrder && done < std::ssize(checkTools)) {
    // The count doubles as an index, which holds while steps are finished in list order: with two
    // done, `checkTools[2]`, the third tool, is unlocked.
    checkTools[done]->SetTouchEnable(true);
    OnStepUnlocked(done);
  }
}

void BaseGameViewController::OnGameDone() { GamePageManager::gamePageInstance->SetLevelComplete(); }

Ref<ParticleSystem> BaseGameViewController::Sparkle() const {
  const Ref<GamePageManager> page = GamePageManager::gamePageInstance;
  return page ? page->quanpingsmallParticle : nullptr;
}

Ref<Node> BaseGameViewController::TapHand() const {
  const Ref<BaseGameUIController> ui = GamePageManager::CurrentUI();
  return ui ? ui->handClickTip : nullptr;
}

bool BaseGameViewController::IsWaiting() const {
  // A popup in front, such as a mini-game or the prize wheel, has the child's eyes and ears: its own lines come first.
  if (SomethingIsInFront()) return false;
  // Looks at the stories under the scene's root, not just at `startStory` and `finishStory`.
  return std::ranges::none_of(Node::Root().AllInChildren<LevelStoryBase>(),
                              [](Ref<LevelStoryBase> story) { return story->IsTelling(); });
}

Tween BaseGameViewController::DoFadeSlotColor(Ref<Bone2D::Slot> slot, Color to, float seconds) {
  return slot ? Tint(slot, to, seconds) : Tween();
}

void BaseGameViewController::SetupCollisionTriggerToolTarget(const std::string& toolName, std::string_view key) {
  const auto found = allToolsDic.find(toolName);
  const Ref<CollisionTriggerTool> tool =
      found == allToolsDic.end() ? nullptr : found->second->Get<CollisionTriggerTool>();
  if (!tool) return;
  for (const Ref<Collider> target : allColliderTargets) {
    // A match anywhere in the name will do, but case counts: the key "Arm" picks "LeftArm" and
    // "Armchair", not "arm". Colliders that are gone by now are skipped.
    if (!target || target->node()->name.find(key) == std::string::npos) continue;
    tool->AddCollider(target, target->node()->Find(ArrowName()));
  }
}

void BaseGameViewController::SetupCollisionTriggerToolTarget(const std::vector<std::string>& toolNames,
                                                             const std::vector<std::string>& keys) {
  if (toolNames.size() != keys.size()) return;
  for (std::size_t i = 0; i < keys.size(); ++i) SetupCollisionTriggerToolTarget(toolNames[i], keys[i]);
}

}  // namespace tavi
