// The handlers of CommonToolLogicManager that work a target a little at each hover.

#include <cmath>

#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"
#include "engine/scene/loader.h"
#include "frame/audio/audio_manager.h"
#include "tools/drag/handle_target.h"
#include "tools/logic/common_tool_logic_manager.h"
#include "tools/logic/tool_steps.h"
#include "tools/sprite/sprite_drag_hover_listener.h"
#include "tools/tool_topics.h"

namespace tavi {
namespace {

using namespace ToolSteps;
using Bone2D::Slot;
using Tool = CommonToolLogicManager::Tool;

/// What is rubbed down to this alpha fades away by itself.
constexpr float kErasedAlpha = 0.3f;
constexpr float kFadeSeconds = 0.5f;
constexpr Color kUnseen{1, 1, 1, 0};

// Adds the counter at the first call. HandleEraseSlot and HandleDisplaySlot take a missing one for
// a fresh start, so the order of their calls to this matters.
HandleTarget& CounterOf(Ref<Node> node) { return *node->GetOrAdd<HandleTarget>(); }

void ReportProgress(Ref<Node> tool, float progress) {
  Messenger::Dispatch(kShowProgress, tool->name);
  Messenger::Dispatch(kSetProgress, tool->name, progress);
}

// Called at hover after hover, but the flag lets the listener be added once per counter. On a
// tool's counter userBool means this; on a target's, that Loosen is shaking the picture.
void HideProgressAtDragEnds(Tool tool) {
  HandleTarget& counter = CounterOf(tool);
  if (!std::exchange(counter.userBool, true)) tool->onToolEnd.Add(&counter, [] { Messenger::Dispatch(kHideProgress); });
}

/// Adds to the tool's sum, of which each of its targets takes `workPerTarget`.
void AddWork(Ref<Node> tool, float delta, float workPerTarget, bool showProgress) {
  const float work = CounterOf(tool).userFloat += delta;
  // The sum above is kept even when nothing is shown, because HandleDisplaySlot tells a first
  // hover by the tool's missing counter.
  if (!showProgress) return;
  const Ref<SpriteDragHoverListener> listener = tool->Get<SpriteDragHoverListener>();
  const Tool canvasTool = tool->Get<CollisionTriggerTool>();
  if (!listener) HideProgressAtDragEnds(canvasTool);
  const int targets = listener ? listener->TotalSpecifiedTargetCount() : canvasTool->totalColliderCount();
  // With 2 targets of 0.7 each, a sum of 0.7 reports 0.5.
  ReportProgress(tool, work / (static_cast<float>(targets) * workPerTarget));
}

/// Tells whether the current target has come loose.
bool Loosen(Tool tool, float delta, std::string_view sound) {
  const Ref<Node> target = tool->currentCollider;
  HideArrows(target);
  HandleTarget& counter = CounterOf(target);
  const Ref<Node> display = target->InParents<Slot>()->CurrentDisplay();
  // While a shake runs, further hovers add work but start no second shake or sound. Without a
  // display there is nothing to shake, and the work still counts.
  if (display && !std::exchange(counter.userBool, true)) {
    ShakePosition(display, {.strength = {0.2f, 0.1f, 0}, .vibrato = 30}, 0.2f).OnSettled(&counter, [&counter] {
      counter.userBool = false;
    });
    PlaySound(sound);
  }
  AddWork(tool, delta, 1, true);
  // The limit just under 1 leaves room for rounding in the sum. Hovers of 0.25 loosen the target
  // at the fourth.
  return (counter.userFloat += delta) > 0.99f;
}

/// Empties the target's slot, and lets a copy of `picture` hop off in its place.
void HopOff(Ref<Node> target, Ref<Node> picture) {
  if (picture) {
    const Ref<Node> copy = Clone(picture, target->Parent());
    copy->SetPosition(picture->Position());
    RotateLocal(copy, 360, 0.5f).Relative();
    Jump(copy, copy->Position() - Vec3(0, 0.5f, 0), 1, 0.5f);
    const Ref<Drawable> drawn = copy->Get<Drawable>();
    // Both ways end at 0.5 seconds, 0.4 + 0.1 or 0.3 + 0.2, together with the spin and the jump,
    // so the copy is destroyed when its flight is over.
    const Tween vanishing = drawn ? Fade(drawn, 0, 0.1f).SetDelay(0.4f) : Scale(copy, 0.f, 0.2f).SetDelay(0.3f);
    vanishing.OnComplete(copy, [copy] { Destroy(copy); });
  }
  const Ref<Slot> slot = target->InParents<Slot>();
  // Emptied only after the copy is made, since the picture may be the very display that goes away
  // here. This happens without a picture too.
  slot->color = Color::Clear();
  slot->SetDisplayIndex(-1);
}

/// Takes a target that is rubbed through away from the tool, which is done if it was the last.
void FinishRubbing(Ref<Node> toolNode, Ref<Node> target, Callback<> done, bool destroy) {
  // The listener's own count decides here, and the tool is not sent home.
  if (const Ref<SpriteDragHoverListener> listener = toolNode->Get<SpriteDragHoverListener>()) {
    listener->RemoveSpecifiedTarget(target, destroy);
    if (listener->targetCount() == 0) done();
    return;
  }
  const Tool tool = toolNode->Get<CollisionTriggerTool>();
  if (destroy) {
    return tool->RemoveCurrentCollider({tool, [tool, done] { SendHome(tool, done); }}, TargetRemoval::Destroy);
  }

  // Runs once the tool is home. The tool's counter sums over all targets of the round, so it goes
  // only now; removing it at once lets the next hover count as a first one.
  const auto finishAndRestore = [tool, done] {
    done();
    DestroyComponentNow(tool->Get<HandleTarget>());
    tool->ResetTempRemoveTarget();
    Messenger::Dispatch(kClearProgress, tool->node()->name);
  };
  // This target's counter dies here, so callers must not use a reference from CounterOf after this
  // function.
  DestroyComponentNow(target->Get<HandleTarget>());
  tool->TempRemoveCurrentCollider({tool, [=] { SendHome(tool, {tool, finishAndRestore}); }});
}

}  // namespace

TAVI_COMPONENT(CommonToolLogicManager, Component) {}

void CommonToolLogicManager::HandleHookTool(Tool tool, Callback<> doneCallback, float delta) {
  if (!Loosen(tool, delta, "clip")) return;
  const Ref<Node> target = tool->currentCollider;
  // The picture is the child that bears the slot node's own name, not the slot's current display.
  HopOff(target, target->Parent()->Find(target->Parent()->name));
  const auto finish = [=] {
    SendHome(tool, doneCallback);
    Sparkle(target->Position());
    Messenger::Dispatch(kHideProgress);
  };
  tool->RemoveCurrentCollider({tool, finish}, TargetRemoval::Destroy);
}

void CommonToolLogicManager::HandleShovelTool(Tool tool, Callback<> doneCallback, float delta) {
  if (!Loosen(tool, delta, "shovel")) return;
  const Ref<Node> target = tool->currentCollider;
  HopOff(target, target->InParents<Slot>()->CurrentDisplay());
  Sparkle(target->Position());
  const auto finish = [=] {
    SendHome(tool, doneCallback);
    Messenger::Dispatch(kHideProgress);
  };
  tool->RemoveCurrentCollider({tool, finish}, TargetRemoval::Destroy);
}

void CommonToolLogicManager::HandleCombHair(Tool tool, Callback<> doneCallback) {
  const Ref<Node> target = tool->currentCollider;
  const Ref<Slot> slot = target->Parent()->Get<Slot>();
  HideArrows(target);
  // Every call adds the same 0.01, so a target takes about 200 calls. Rounding shows display 0
  // below 0.5, display 1 from there and display 2 from 1.5, and the end comes at 2.
  const float combed = CounterOf(target).userFloat += 0.01f;
  slot->SetDisplayIndex(static_cast<int>(std::lround(combed)));
  ReportProgress(tool, combed / 2);
  if (combed < 2) return;
  Tint(slot, Color::Clear(), kFadeSeconds);
  Sparkle(target->Position());
  FinishRubbing(tool, target, doneCallback, true);
}

void CommonToolLogicManager::HandleEraseSlot(Tool tool, Callback<> doneCallback, float delta, bool destoryCollider,
                                             bool showProgress) {
  HandleEraseSlot(tool->node(), tool->currentCollider, doneCallback, delta, destoryCollider, showProgress);
}

void CommonToolLogicManager::HandleEraseSlot(Ref<Node> tool, Ref<Node> target, Callback<> doneCallback, float delta,
                                             bool destoryCollider, bool showProgress) {
  const Ref<Slot> slot = target->Parent()->Get<Slot>();
  const Ref<SpriteRenderer> sprite = target->Parent()->Get<SpriteRenderer>();
  HideArrows(target);
  // Must come before CounterOf is called on the target below, which would add the counter and hide
  // that this is the first hover.
  if (!target->Get<HandleTarget>()) CounterOf(target).userFloat = 1;
  AddWork(tool, delta, 1 - kErasedAlpha, showProgress);
  CounterOf(target).userFloat -= delta;
  // The counter decides, not the alpha. With a delta of 0.25 it goes 0.75, 0.5, 0.25: the third
  // hover is past 0.3, leaves an alpha that began at 1 at 0.5, and lets the tint fade the rest.
  if (CounterOf(target).userFloat > kErasedAlpha) {
    (slot ? slot->color : sprite->color).a -= delta;
    return;
  }
  slot ? Tint(slot, kUnseen, kFadeSeconds) : Tint(sprite, kUnseen, kFadeSeconds);
  Sparkle(target->Position(), true);
  FinishRubbing(tool, target, doneCallback, destoryCollider);
}

void CommonToolLogicManager::HandleDisplaySlot(Tool tool, Callback<> doneCallback, float delta, bool destoryCollider,
                                               bool showProgress) {
  HandleDisplaySlot(tool->node(), tool->currentCollider, doneCallback, delta, destoryCollider, showProgress);
}

void CommonToolLogicManager::HandleDisplaySlot(Ref<Node> tool, Ref<Node> target, Callback<> doneCallback, float delta,
                                               bool destoryCollider, bool showProgress) {
  Color& color = target->Parent()->Get<Slot>()->color;
  HideArrows(target);
  // Must come before AddWork, which adds the very counter that is tested here.
  if (!tool->Get<HandleTarget>()) color = kUnseen;
  AddWork(tool, delta, 1, showProgress);
  // Here the alpha itself is the sum. From 0 with a delta of 0.25, four hovers reach exactly 1 and
  // the fifth finishes.
  if (color.a + delta <= 1) {
    color.a += delta;
    return;
  }
  color.a = 1;
  Sparkle(target->Position());
  FinishRubbing(tool, target, doneCallback, destoryCollider);
}

void CommonToolLogicManager::HandleEraseColor(Owner owner, ColorGetter getter, ColorSetter setter,
                                              Callback<> doneCallback, float delta) {
  const Color color = getter();
  // Below the limit the fade is already under way, so later calls neither disturb it nor call back
  // again.
  if (color.a < kErasedAlpha) return;
  setter(color.WithAlpha(color.a - delta));
  // From 0.5 with a delta of 0.25 the alpha is set to 0.25, and the fade takes it on from there.
  if (color.a - delta >= kErasedAlpha) return;
  Animate(owner, getter, setter, color.WithAlpha(0), kFadeSeconds);
  doneCallback();
}

void CommonToolLogicManager::HandleDisplayColor(ColorGetter getter, ColorSetter setter, Callback<> doneCallback,
                                                float delta) {
  const Color color = getter();
  // A step to exactly 1 does not call back yet: 0.75 + 0.25 fills the colour, and the next call
  // reports it.
  setter(color.WithAlpha(std::min(1.f, color.a + delta)));
  if (color.a + delta > 1) doneCallback();
}

// Keeps no counter: the slot's alpha holds the whole state, and the slot owns the final fade.
void CommonToolLogicManager::HandleEraseSlot(Ref<Slot> slot, Callback<> doneCallback, float delta) {
  HandleEraseColor(
      slot, [slot] { return slot->color; }, [slot](Color color) { slot->color = color; }, doneCallback, delta);
}

void CommonToolLogicManager::HandleDisplaySlot(Ref<Slot> slot, Callback<> doneCallback, float delta) {
  HandleDisplayColor([slot] { return slot->color; }, [slot](Color color) { slot->color = color; }, doneCallback, delta);
}

Tween CommonToolLogicManager::TweenSlotColor(Ref<Slot> slot, Color destColor, float duration, Ease e,
                                             Callback<> callBack) {
  return Tint(slot, destColor, duration).SetEase(e).OnComplete(callBack);
}

}  // namespace tavi
