/*
 * Brings a stage's tools in, shows the child what to do with them, answers misses and successes,
 * and sends the tools off again. The derived class supplies the hands, effects and sparkle through
 * virtual calls, and `style_` picks between the variants of a step. Two time stamps tie successes
 * to misses: Celebrate notes when something was praised, and AnswerMiss compares that with the
 * moment the tool was picked up. Work that ends later is handed back as a Tween or Completion to
 * chain on or await. WatchStillness runs beside all this, once a frame, for as long as the tools
 * exist.
 */
#include "levelframe/view/stagehand.h"

#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "engine/motion/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/timers.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "frame/Bone2D/armature.h"
#include "frame/audio/audio_manager.h"
#include "frame/pages/block_layer.h"
#include "frame/widgets/hand.h"
#include "frame/widgets/ui_touch_scale.h"
#include "levelframe/page/game_page_manager.h"
#include "levelframe/ui/base_game_ui_controller.h"
#include "levelframe/view/voice.h"
#include "tools/drag/collision_trigger_tool.h"
#include "tools/sprite/sprite_drag_hover_listener.h"
#include "tools/sprite/sprite_touch.h"

namespace tavi {
namespace {

// Seconds without a press or a moving finger before the hand shows how to rub. A finger that is
// held but still counts as resting.
constexpr float kRestingFinger = 1.5f;

/// Caught on its way in, a tool would take that spot for its home, and the step that waits for it would never go on.
Tween Untouchable(Ref<Node> tool, Tween arrival) {
  const Ref<CanvasGroup> group = tool->GetOrAdd<CanvasGroup>();
  // Set before the tween is handed back, so it already holds during the entrance's delay. Settling
  // is what makes the tool touchable again.
  group->hit = false;
  return arrival.OnSettled(group, [group] { group->hit = true; });
}

void ScaleArrow(Ref<Collider> target, const std::string& name, float scale) {
  // A target without a child of that name is left as it is.
  if (const Ref<Node> arrow = target->node()->Find(name)) arrow->SetLocalScale(scale);
}

bool InSight(Ref<Node> node) {
  // A node can be active and still show nothing, because it or a parent is scaled to zero along x
  // or y.
  const Vec2 scale = node->WorldScale();
  return node->IsActive() && scale.x != 0 && scale.y != 0;
}

/// What a watcher that answers goes back to: the loop that it rests in, or its idle, if it has one, once a clip that
/// runs once is over. Until then it is busy, answering or doing what its stage awaits, and gives nothing.
std::optional<std::string> RestOf(const Bone2D::Armature& who) {
  const RigData::Clip* playing = who.animator ? who.animator->CurrentClip() : nullptr;
  if (!playing) return std::nullopt;
  if (playing->loop) return playing->name;
  // A one-shot clip of 2 s gives nothing at 1.5 s, and "idle" from 2 s on if the armature has that
  // animation.
  if (who.animator->Elapsed() < playing->length || !std::ranges::count(who.anims, "idle")) return std::nullopt;
  return "idle";
}

}  // namespace

void Stagehand::PlayTool(std::string_view name, float delay) { PlaySound("Tool/" + std::string(name), delay); }

void Stagehand::PlayVo(std::string_view name) { Voice::Say("Vo/" + std::string(name)); }

void Stagehand::QueueVo(std::string_view name) { Voice::SayNext("Vo/" + std::string(name)); }

void Stagehand::Say(std::vector<std::string> lines) {
  // An empty list leaves the line being spoken, and those waiting, alone.
  for (std::size_t i = 0; i < lines.size(); ++i) i == 0 ? PlayVo(lines[i]) : QueueVo(lines[i]);
}

void Stagehand::PlayRubbing(std::string_view sound, float volume) {
  // The empty name is tested first: otherwise `canPlay` would go false with no sound to set it
  // true again.
  if (sound.empty() || !std::exchange(canPlay, false)) return;
  AudioManager::Instance()->PlaySoundEffectWithCallBack(sound, volume, 0, {self_, [this] { canPlay = true; }});
}

void Stagehand::PlayAt(Ref<ParticleSystem> effect, Aim place) {
  // An empty aim plays the effect where it already stands.
  if (const std::optional<Vec3> point = place.Point()) effect->node()->SetPosition(*point);
  effect->Play();
}

void Stagehand::React(Ref<Bone2D::Armature> who, std::string_view answer, std::string rest) {
  // `rest` is copied into the callback, which runs after this call has returned.
  who->PlayAnimation(answer, {who, [who, rest] { who->PlayAnimation(rest, kBlend); }}, kBlend);
}

void Stagehand::AnswerMiss(Ref<CollisionTriggerTool> tool) {
  // The target is looked up when the hand is about to show, not now: by then the tool may have
  // finished with one target and need the next.
  if (tool) AnswerMiss(tool->drager(), tool->PickedUpAt(), [this, tool] { return tool ? HintTarget(tool) : nullptr; });
}

void Stagehand::AnswerMiss(Ref<SpriteDragHoverListener> sprite) {
  if (!sprite) return;
  AnswerMiss(sprite->dragger(), sprite->PickedUpAt(), [sprite]() -> Ref<Collider> {
    return sprite && !sprite->specifiedTargets.empty() ? sprite->specifiedTargets.front() : nullptr;
  });
}

void Stagehand::AnswerMiss(Ref<Draggable> drag, float pickedUpAt, std::function<Ref<Collider>()> hint) {
  const float now = Time::Now();
  // A tool picked up at 10 s and let go at 13 s is no miss if something was praised at 12 s.
  // `missAnsweredAt_` starts one gap below zero, so a miss at time 0 is answered too.
  if (!drag || now - missAnsweredAt_ < kMissGap || succeededAt_ >= pickedUpAt) return;
  // Stamped only for misses that are answered, so a quick run of drops does not push the next
  // answer further away.
  missAnsweredAt_ = now;
  PlaySound(kMissSound);
  const auto inSight = [](Ref<Bone2D::Armature> who) { return who && InSight(who->node()); };
  // The first watcher in sight is the one asked. If it is busy or lacks the clip, no other steps
  // in, and the sound alone answers.
  if (const auto who = std::ranges::find_if(watchers, inSight); who != watchers.end()) {
    const std::optional<std::string> rest = RestOf(**who);
    if (rest && std::ranges::count((*who)->anims, kMissAnswer)) React(*who, kMissAnswer, *rest);
  }
  // `backDuring` covers the flight home, and 0.1 s is added to let it end. The checks are made
  // then, since the child may hold the tool again or another hand may have appeared meanwhile.
  CallLater(drag->backDuring + 0.1f, {self_, [this, drag, hint = std::move(hint)] {
                                        if (!drag || !drag->CanBePickedUp() || drag->IsHeld()) return;
                                        if (DragHand()->IsActive() || TapHand()->IsActive()) return;
                                        if (const Ref<Collider> target = hint()) ShowHandTip(drag->node(), target);
                                      }});
}

void Stagehand::NoteSuccess() { succeededAt_ = Time::Now(); }

void Stagehand::Celebrate(int effect, Aim place) {
  NoteSuccess();
  // `at` throws for a place outside the list. The default list is empty, so a stage that names
  // effects by number has to override Effects.
  PlayAt(Effects().at(effect), place);
  PlayMagicLoop();
}

void Stagehand::Celebrate(Aim place) {
  NoteSuccess();
  PlayAt(Sparkle(), place);
  PlayMagicLoop();
}

const std::vector<Ref<ParticleSystem>>& Stagehand::Effects() const {
  // Static because the caller gets a reference, which must outlive this call.
  static const std::vector<Ref<ParticleSystem>> none;
  return none;
}

std::vector<int> Stagehand::MissingEffects() const {
  std::vector<int> missing;
  for (const int effect : EffectsUsed()) {
    // The range is tested before the list is indexed. `std::ssize` is signed, so the comparison
    // with an int holds for negative numbers as well.
    if (effect < 0 || effect >= std::ssize(Effects()) || !Effects()[effect]) missing.push_back(effect);
  }
  if (!Sparkle()) missing.push_back(-1);
  return missing;
}

Completion Stagehand::Shake(Ref<Node> target, float changeScale, float during) {
  Completion end;
  // This `end` has nothing to trigger it, which is how the second caller's routine stops here.
  if (target == currentShakeTarget_) return end;
  currentShakeTarget_ = target;
  SquashAndStretch(target, target->LocalScale(), changeScale, during)
      .OnComplete(end.Trigger())
      .OnSettled(self_, [this] { currentShakeTarget_ = {}; });
  return end;
}

bool Stagehand::Rub(Color& picture, float speed) {
  // Scaled by the frame time, so the pace does not depend on the frame rate. At a speed of -0.5 a
  // full picture needs about 1.8 s of rubbing to fall from 1 to 0.1.
  picture.a += speed * Time::Delta();
  const bool appearing = speed > 0;
  if (appearing ? picture.a < 0.9f : picture.a > 0.1f) return false;
  // The last tenth is skipped. The whole colour is replaced, not just its alpha, so a tint does
  // not survive the last stroke.
  picture = appearing ? Color::White() : Color::Clear();
  return true;
}

Completion Stagehand::OnWipeHover(Ref<CollisionTriggerTool> tool, Color& picture, const Wipe& wipe) {
  PlayRubbing(wipe.sound);
  const bool finished = Rub(picture, wipe.speed);
  // Runs on the last stroke too, after the alpha has snapped to its end and before the tool
  // leaves.
  wipe.onStep();

  Completion end;
  if (!finished) return end;
  if (wipe.moveAway) {
    Retire(tool).OnComplete(end.Trigger());
  } else {
    tool->SetDragEnable(false);
    // Nothing is left to wait for, so the completion is triggered before the caller gets it.
    end.Trigger()();
  }
  return end;
}

// Tools

Tween Stagehand::ObsDomoveInAndWait(Ref<Node> tool, const Entrance& entrance) {
  // With the default delay of 0.2 s the sound comes at 0.4 s.
  if (!style_.entrySound.empty()) PlaySound(style_.entrySound, entrance.delay + 0.2f);
  const Tween slide = Untouchable(tool, ToolMotion::SlideIn(tool, entrance.delay, entrance.punch));
  if (style_.blockWhileSliding) BlockLayer::ShowDuring(slide, self_);
  return ThenPoint(slide, tool, entrance.aim, DragHand());
}

Tween Stagehand::ToolJumpIn(Ref<Node> tool, const Entrance& entrance) {
  // JumpIn moves for 0.6 s after the delay and then swells for 0.3 s, so input stays blocked until
  // the swelling is over. This takes the place of Untouchable here.
  BlockLayer::ShowFor(entrance.delay + 0.9f);
  if (!style_.entrySound.empty()) PlaySound(style_.entrySound, entrance.delay + 0.3f);
  return ThenPoint(ToolMotion::JumpIn(tool, entrance.delay), tool, entrance.aim, LevelHand());
}

Tween Stagehand::Retire(Ref<CollisionTriggerTool> tool) {
  tool->SetDragEnable(false);
  HideArrow(tool);
  // Goes through the virtual call, so a stage that overrides DoMoveAway also changes how a tool
  // leaves after OnWipeHover.
  return DoMoveAway(tool);
}

// Hints

Ref<Node> Stagehand::LevelHand() {
  const Ref<BaseGameUIController> ui = GamePageManager::CurrentUI();
  // Null while there is no current UI.
  return ui ? ui->handTip : nullptr;
}

void Stagehand::ShowHandTip(Aim from, Aim to, float during) {
  // Both aims must have a point, or `value` throws. They are read once, now, so the hand does not
  // follow a target that moves later.
  Hand::ShowDrag(DragHand(), from.Point().value(), to.Point().value(), during);
}

void Stagehand::ShowPathTip(std::vector<Aim> points, float during) {
  std::vector<Vec3> way;
  for (const Aim& point : points) way.push_back(point.Point().value());
  Hand::ShowPath(DragHand(), std::move(way), during);
}

void Stagehand::ShowYoyoHandTip(Aim from, Aim to, Swing swing) {
  Hand::ShowSwing(DragHand(), from.Point().value(), to.Point().value(), swing);
}

void Stagehand::HideHandTip() {
  Hand::Hide(DragHand());
  Voice::DropWaiting();
}

void Stagehand::ShowHandClickTip(Aim place) { Hand::ShowAt(TapHand(), place.Point().value()); }

void Stagehand::HideHandClickTip() {
  Hand::Hide(TapHand());
  if (style_.tapTakesLines) Voice::DropWaiting();
}

void Stagehand::SwingOver(Aim place, float reach, int legs) {
  const Vec3 middle = place.Point().value();
  const Vec3 side{reach, 0, 0};
  Hand::ShowSwing(SwingHand(), middle - side, middle + side, {.legs = legs, .ease = Ease::OutQuad});
}

void Stagehand::OfferTap(Ref<SpriteTouch> touch, std::vector<std::string> lines) {
  touch->node()->SetActive(true);
  touch->SetEnabled(true);
  ShowHandClickTip(touch);
  Say(std::move(lines));
}

void Stagehand::OfferTap(Ref<Button> button, std::vector<std::string> lines, Aim at) {
  button->SetEnabled(true);
  // An `at` without a point falls back to the button itself.
  ShowHandClickTip(at.Point() ? at : Aim(button));
  Say(std::move(lines));
}

void Stagehand::TakeTap(Ref<SpriteTouch> touch) {
  // The node stays active: the touch can no longer be used, but whatever the node shows remains.
  touch->SetEnabled(false);
  HideHandClickTip();
}

void Stagehand::TakeTap(Ref<Button> button) {
  button->SetEnabled(false);
  HideHandClickTip();
}

void Stagehand::ShowArrow(Ref<CollisionTriggerTool> tool) {
  for (const Ref<Collider> target : tool->colliders) {
    if (target && NeedsArrow(target)) ScaleArrow(target, style_.arrow, 1);
  }
}

void Stagehand::HideArrow(Ref<CollisionTriggerTool> tool) {
  for (const Ref<Collider> target : tool->colliders) {
    // Does not ask NeedsArrow, whose answer may have changed since the arrow was shown.
    if (target) ScaleArrow(target, style_.arrow, 0);
  }
}

Routine Stagehand::WatchStillness(Ref<Node> tools) {
  float touchedAt = Time::Now();
  Voice::Reminder reminder(style_.repeatAfter, style_.nudge);
  while (tools) {
    const float now = Time::Now();
    // Kept apart from the reminder's own clock, which speech restarts as well.
    if (const PointerState& finger = Input::Pointer(); finger.pressed || (finger.held && finger.moved)) touchedAt = now;
    // `touchedAt` is not reset by the hint, so the hand can come back once it has gone, for as
    // long as the finger rests.
    if (now - touchedAt >= kRestingFinger && !DragHand()->IsActive() && !SwingHand()->IsActive()) {
      PointForHeldTool(tools);
    }
    if (style_.repeatAfter > 0) reminder.Look([this] { return IsWaiting(); }, [] { Voice::SayAgain(); });
    co_await NextFrame();
  }
}

Ref<Collider> Stagehand::HintTarget(Ref<CollisionTriggerTool> tool) const {
  for (const Ref<Collider> target : tool->LiveTargets()) {
    if (target->node()->IsActive() && NeedsArrow(target)) return target;
  }
  return nullptr;
}

/// A tool works only while it moves, so the hand rubs over its target.
void Stagehand::PointForHeldTool(Ref<Node> tools) {
  for (const Ref<CollisionTriggerTool> tool : tools->AllInChildren<CollisionTriggerTool>()) {
    if (!tool->drager()->IsHeld()) continue;
    // A swing one unit wide in three legs. A held tool without a target is passed over and the
    // search goes on.
    if (const Ref<Collider> target = HintTarget(tool)) return SwingOver(target, 0.5f, 3);
  }
}

Tween Stagehand::ThenPoint(Tween arrival, Ref<Node> tool, Aim aim, Ref<Node> hand) const {
  return arrival.OnComplete(self_, [=] {
    // Tool and aim are both read on arrival, so the hand starts where the tool ended up. An empty
    // aim shows no hand.
    if (const std::optional<Vec3> point = aim.Point()) Hand::ShowDrag(hand, tool->Position(), *point);
  });
}

}  // namespace tavi
