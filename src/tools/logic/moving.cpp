// The handlers of CommonToolLogicManager that take the tool out of the child's hand. Their routines run on the tool,
// so that they end with it.

#include "engine/motion/tweens.h"
#include "frame/Bone2D/armature.h"
#include "frame/pages/block_layer.h"
#include "tools/logic/common_tool_logic_manager.h"
#include "tools/logic/tool_steps.h"
#include "tools/trimmings.h"

namespace tavi {
namespace {

using namespace ToolSteps;
using Tool = CommonToolLogicManager::Tool;
using PourConfig = CommonToolLogicManager::PourHandleConfig;

/// Gives the place where the tool's trigger point is on its target.
Vec3 TakeOver(Tool tool, Vec3 offset) {
  const Ref<Node> target = tool->currentCollider;
  HideArrows(target);
  tool->SetDragEnable(false);
  // Shifting the node by the gap between trigger point and target brings the point, not the node's
  // own position, onto it. With the tool at x 2, its trigger point at 3 and the target at 10, the
  // node goes to 9.
  return tool->node()->Position() + target->Position() - tool->drager()->TriggerPoint() + offset;
}

Routine Travel(Tween way, Callback<> arrived) {
  BlockLayer::Hold blocker;
  co_await way;
  // Released first, so that the callback runs with this hold already gone.
  blocker.Release();
  arrived();
}

// The strings are taken by value because the routine outlives the call that starts it and reads
// them only after its waits.
Routine Perform(Tool tool, Callback<> done, std::string playAnim, std::string standbyAnim, float duration,
                Vec3 offset) {
  BlockLayer::Hold blocker;
  // Read before the first wait, so that the sparkle needs no current target once the animation is
  // over.
  const Vec3 place = tool->currentCollider->node()->Position();
  co_await Move(tool, TakeOver(tool, offset), duration);
  const Ref<Bone2D::Armature> armature = tool->InChildren<Bone2D::Armature>();
  co_await armature->PlayThrough(playAnim);
  armature->PlayAnimation(standbyAnim);
  Sparkle(place);
  blocker.Release();
  tool->SetDragEnable(true);
  SendHome(tool, done);
}

// Starts the moves beside the rotation and returns the rotation alone. All share rotationTime, so
// waiting for it covers them too.
Tween Tilt(Tool tool, const PourConfig& config) {
  MoveY(tool, config.startOffset.y, config.rotationTime).Relative();
  if (config.enableHorizontalMove) MoveX(tool, config.startOffset.x, config.rotationTime).Relative();
  return Rotate(tool, Vec3(0, 0, config.pourRotation), config.rotationTime);
}

Tween Sway(Tool tool, const PourConfig& config) {
  // Each leg gets an equal part of the pour: 3 seconds and 3 legs make 1 second each. Yoyo goes
  // out, back and out, so an odd count ends at endOffset.x and an even one where it began. A count
  // of 0 skips the division.
  if (const int legs = config.horizontalMoveLoopCount; config.enableHorizontalMove && legs > 0) {
    MoveX(tool, config.endOffset.x, config.pourAnimTime / static_cast<float>(legs))
        .Relative()
        .SetEase(Ease::InOutQuad)
        .SetLoops(legs, Loop::Yoyo);
  }
  return MoveY(tool, config.endOffset.y, config.pourAnimTime).Relative();
}

// Leaves the tool at the target with its dragging off; pourDoneCallBack decides what comes next.
Routine Pour(Tool tool, PourConfig config) {
  BlockLayer::Hold blocker;
  const Ref<ParticleSystem> stream = tool->InChildren<ParticleSystem>();
  const Vec3 restAngles = tool->node()->LocalAngles();
  const Ref<Node> puddle = config.enableScaleSlot && config.fadeSlot ? config.fadeSlot->CurrentDisplay() : nullptr;
  Vec3 fullScale, fullPosition;
  if (puddle) {
    fullScale = puddle->LocalScale();
    fullPosition = puddle->LocalPosition();
    // z is kept from the saved pose, and only x and y start elsewhere.
    puddle->SetLocalScale({config.slotStartScale, fullScale.z});
    puddle->SetLocalPosition({config.slotStartPosition, fullPosition.z});
  }
  co_await Move(tool, TakeOver(tool, config.handleMoveOffset), config.handleMoveTime);
  co_await Tilt(tool, config);

  Trimmings::PlayEffect(config.pourSoundName);
  Trimmings::PlayLoop(config.pourLoopSoundName);
  Trimmings::Run(stream, true);
  config.pourStartCallBack();
  if (config.fadeSlot) Tint(config.fadeSlot, Color::White(), config.pourAnimTime);
  if (puddle) {
    Scale(puddle, fullScale, config.pourAnimTime);
    MoveLocal(puddle, fullPosition, config.pourAnimTime);
  }
  // A fifth of the pouring move, the other way: an endOffset.y of -1 ends with a rise of 0.2.
  const Tween lift = MoveY(tool, -config.endOffset.y / 5, config.pourEndDelayTime).Relative().SetEase(Ease::InQuad);
  // The name is copied and the manager is the owner, so that stopping the loop depends on neither
  // this routine nor the tool.
  const auto silence = [path = config.pourLoopSoundName] { Trimmings::StopMusic(path); };
  co_await Sequence(tool).Then(Sway(tool, config)).Then(lift).OnSettled(CommonToolLogicManager::Instance(), silence);

  Trimmings::Run(stream, false);
  blocker.Release();
  // Not waited for: pourDoneCallBack runs while the tool still turns back.
  RotateLocal(tool, restAngles, 0.5f);
  config.pourDoneCallBack();
}

}  // namespace

// TakeOver runs before the routine is started, so dragging is already off when this returns.
void CommonToolLogicManager::HandleMoveToTarget(Tool tool, Callback<> arrivedCallback, float duration, Vec3 offset) {
  tool->Start(Travel(Move(tool, TakeOver(tool, offset), duration), arrivedCallback));
}

void CommonToolLogicManager::HandleJumpToTarget(Tool tool, Callback<> arrivedCallback, float power, float duration,
                                                Vec3 offset) {
  tool->Start(Travel(Jump(tool, TakeOver(tool, offset), power, duration), arrivedCallback));
}

void CommonToolLogicManager::HandleMoveToTargetAndPlayAnimation(Tool tool, Callback<> doneCallback,
                                                                std::string playAnim, std::string standbyAnim,
                                                                float duration, Vec3 offset) {
  tool->Start(Perform(tool, doneCallback, std::move(playAnim), std::move(standbyAnim), duration, offset));
}

void CommonToolLogicManager::HandleMoveToTargetAndPour(Tool tool, PourHandleConfig config) {
  tool->Start(Pour(tool, std::move(config)));
}

}  // namespace tavi
