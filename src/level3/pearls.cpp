// Step 5: the shell opens on five pearls, which the clip takes out and the pearl tool sets round a magic circle. The
// pen draws the circle, and a tap on it gives Wenna her magic back; she opens her book, and its four signs go round
// the circle too.

#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/tweens.h"
#include "frame/audio/audio_manager.h"
#include "frame/pages/block_layer.h"
#include "level3/game_view_controller.h"
#include "levelframe/indicators/progress_indicator.h"
#include "tools/drag/drag_zone.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "tools/paint/render_texture_painter.h"
#include "tools/paint/scribble_tool.h"
#include "tools/sprite/sprite_drag.h"
#include "tools/sprite/sprite_touch.h"

namespace tavi::Level3 {
namespace {

// Counts two rounds: the pearls the clip takes out, and then the same number set round the circle.
constexpr int kPearls = 5;
constexpr int kSymbols = 4;
// Its alpha of 0.5 lies below the 0.9 that `OnPearDrop` tests, which is how a shadow is told from
// something opaque.
constexpr Color kShadow{0, 0, 0, 0.5f};
constexpr Color kGone{0, 0, 0, 0};
constexpr float kSocketSwell = 1.12f;
constexpr float kSocketBreath = 0.7f;
// Of her size in the circle: in front where she sat for the leg game, and further back by the rock.
constexpr float kOutSize = 1.13f;
constexpr float kTiredSize = 0.78f;
constexpr float kStepAside = 1.6f;
constexpr float kWalkIn = 1.8f;
constexpr float kLightRises = 1.2f;  // As the circle's light goes up into her.

}  // namespace

// She sits where the leg game left her, in front, and then steps aside to the reef rock, clear of the shell and of
// the circle, while the step's tools come and go.
void GameViewController::WennaWaitsTired() {
  const Ref<Node> wenna = animWenna2->node();
  // Once she is out, a second call changes nothing, so she isn't thrown back to her first place or
  // size.
  if (wenna->IsActive()) return;
  // Only x and y come from the marker; she keeps her own z.
  wenna->SetPosition(Vec3(Vec2(bg->Find("WennaOut")->Position()), wenna->Position().z));
  wenna->SetLocalScale(kOutSize);
  wenna->SetActive(true);
  animWenna2->PlayAnimation("tired");
}

// The scaling and the move share one duration and one ease, so waiting for the move alone is
// enough: both end together, and only then does she go back to "tired".
Routine GameViewController::WennaStepsAside() {
  const Ref<Node> wenna = animWenna2->node();
  animWenna2->PlayAnimation("trudge", kBlend);
  Scale(wenna, kTiredSize, kStepAside).SetEase(Ease::InOutSine);
  co_await Move(wenna, Vec2(bg->Find("WennaRest")->Position()), kStepAside).SetEase(Ease::InOutSine);
  animWenna2->PlayAnimation("tired", kBlend);
}

void GameViewController::OnToolRecoverMagicClick(Ref<UIToolCompleteCheck> step) {
  WennaWaitsTired();  // Already out, unless the step was begun on its own.
  // Not awaited: the shell is offered for its tap while she is still walking.
  Start(WennaStepsAside());
  BeginStep(step);
  OfferTap(bg->Find("shellTouch")->Get<SpriteTouch>());
  PlayVo("level3/tap_shell");
}

// The tap is taken back and its node switched off before the clip comes in. The two shell slots
// are made transparent rather than removed, and the pearls appear in their stead.
void GameViewController::OnClickShell() {
  PlayVo(151);
  TakeTap(bg->Find("shellTouch")->Get<SpriteTouch>());
  PlayTool("open_shell");
  bg->Find("shellTouch")->SetActive(false);
  animShell->GetSlot("shell_4")->color = kGone;
  animShell->GetSlot("shell_5")->color = kGone;
  bg->Find("pearlshell")->SetActive(true);
  ObsDomoveInAndWait(SceneTool("ClipTool"), {.aim = bg->Find("Pearls"), .delay = 0.2f});
}

// Runs once for each pearl. `pearlNum_` counts those already taken, so it also picks the next one;
// after the fifth it goes back to 0 for the setting of the pearls.
Routine GameViewController::OnToolClipHover(Ref<CollisionTriggerTool> clip) {
  HideMoveTip();
  // The pearls start at child 1, hence the offset: with two taken, the next is child 3.
  const Ref<Node> pearl = bg->Find("pearlshell")->Child(pearlNum_ + 1);
  // The clip's target lies at the origin, so that this is where it goes.
  co_await OnToolMoveHover(clip, {.offset = Vec2(pearl->Position()) + Vec2(0.5f, 1)});
  const Ref<Bone2D::Armature> jaws = clip->InChildren<Bone2D::Armature>();
  co_await jaws->PlayThrough("1_pinch");
  jaws->PlayAnimation("0_rest");
  jaws->ChangeSlotDisplayIndex("zz", 0);
  pearl->SetActive(false);
  clip->drager()->BackPosition(DragBackEffect::TweenPosition, 0.5f);
  // As long as the clip's flight back, so that it is home before it can be dragged again.
  co_await Seconds(0.5f);

  // Raised before the bar is set, so that the first pearl already shows as 1 / 5 = 0.2.
  ++pearlNum_;
  progress->showProgress("Pearl");
  jaws->ChangeSlotDisplayIndex("zz", -1);
  const Ref<ParticleSystem> flight = pars[kPearlFlight];
  PlayAt(flight, jaws->GetSlot("zz")->node()->Child(0));
  PlayMagicLoop();
  // The sparkle carries the pearl to the bar's mark, and the bar grows only when it gets there.
  co_await Move(flight, progress->mark->Position(), 0.5f);
  flight->Stop();
  progress->setProgress("Pearl", static_cast<float>(pearlNum_) / kPearls);

  if (pearlNum_ < kPearls) {
    clip->SetDragEnable(true);
    ShowHandTip(clip, bg->Find("pearlshell")->Child(pearlNum_ + 1));
    co_return;
  }
  // From here on the same counter means pearls set, and `PearlPlace`, `OnPearPick` and
  // `OnPearDrop` read it so.
  pearlNum_ = 0;
  bg->Find("pearlshell")->SetActive(false);
  co_await DoMoveAway(clip);
  // Not awaited, so the shell leaves while the pearl tool is on its way in.
  DoMoveAway(animShell);
  PlayVo(152);
  co_await OfferPearlTool();
}

// The places are children of the pearl tool's first target. They share their index with the
// children of "pearlPos" and "pearlSockets", so the three must be kept in the same order.
Ref<Node> GameViewController::PearlPlace(int index) const {
  return SceneTool("PearlTool")->colliders[0]->node()->Child(index);
}

Routine GameViewController::OfferPearlTool() {
  // Each place glows, breathing, until its pearl is set.
  const Ref<Node> sockets = bg->Find("pearlSockets");
  sockets->SetActive(true);
  // These loops have no end of their own; `OnToolPearlHover` switches each socket off as its pearl
  // is set.
  for (const Ref<Node>& socket : sockets->Children()) {
    Scale(socket, kSocketSwell, kSocketBreath).SetEase(Ease::InOutSine).SetLoops(kForever, Loop::Yoyo);
  }
  const Ref<CollisionTriggerTool> tool = SceneTool("PearlTool");
  co_await ObsDomoveInAndWait(tool, {.aim = PearlPlace(pearlNum_), .delay = 0.2f});
}

// Shows a half-transparent shadow where the pearl in hand is to go.
void GameViewController::OnPearPick() {
  bg->Find("pearlPos")->Child(pearlNum_)->Get<SpriteRenderer>()->color = kShadow;
}

void GameViewController::OnPearDrop() {
  // After the last pearl the counter is 5, while the places end at index 4.
  if (pearlNum_ >= kPearls) return;
  const Ref<SpriteRenderer> shadow = bg->Find("pearlPos")->Child(pearlNum_)->Get<SpriteRenderer>();
  // Clears only a shadow: at alpha 0.5 it goes, but a sprite at 0.9 or more is left alone.
  if (shadow->color.a < 0.9f) shadow->color = kGone;
}

// Sets one pearl. The tap of the counter comes late on purpose: place, shadow and socket are all
// looked up with the old `pearlNum_`, and only then is it raised.
Routine GameViewController::OnToolPearlHover(Ref<CollisionTriggerTool> tool) {
  HideMoveTip();
  PlayCorinAward();
  const Ref<Node> place = tool->currentCollider->node()->Child(pearlNum_);
  co_await OnToolMoveHover(tool, {.offset = Vec2(place->Position()) + Vec2(0, 1.7f)});
  place->SetActive(true);
  place->Get<SpriteRenderer>()->color = Color(1);
  bg->Find("pearlPos")->Child(pearlNum_)->Get<SpriteRenderer>()->color = kGone;
  bg->Find("pearlSockets")->Child(pearlNum_)->SetActive(false);
  PlayMagicLoop();
  PlayAt(pars[kPearlSet], place);
  React(animTavi, "clap");
  if (++pearlNum_ < kPearls) {
    // One tool stands for all five pearls. It jumps back at once and comes in again like a new
    // one, aimed at the next place: after the first pearl, at index 1.
    tool->drager()->BackPosition(DragBackEffect::Immediately, 0);
    co_await ObsDomoveInAndWait(tool->node(), {.aim = PearlPlace(pearlNum_)});
    tool->SetDragEnable(true);
    co_return;
  }
  tool->node()->SetActive(false);
  bg->Find("pearlSockets")->SetActive(false);
  const Ref<Node> pen = sceneTools->Find("PenTool");
  PlayVo(153);
  bg->Find("line")->SetActive(true);
  co_await ObsDomoveInAndWait(pen, {.aim = bg->Find("line"), .delay = 0.2f});
  pen->Find("penchild/Drag")->Get<ParticleSystem>()->Play();
  // The pen can draw only from here, when it has arrived.
  pen->Get<CanvasDragTool>()->SetEnabled(true);
}

// Drawing is shut off first, at the tool and at its zone, so that no further stroke can come in
// while the circle is being completed.
Routine GameViewController::OnPenComplete(Ref<ScribbleTool> pen) {
  pen->SetDragEnable(false);
  const Ref<CanvasDragTool> zone = pen->Get<CanvasDragTool>();
  zone->SetEnabled(false);
  zone->Dragzone->SetEnabled(false);
  pen->painterCanvas->ShowScribbleComplete();
  // Has to come before "magic_sun" below, which it would otherwise silence as well.
  AudioManager::Instance()->StopAll(false);
  pen->node()->Find("penchild/Drag")->Get<ParticleSystem>()->Stop();
  bg->Find("fazhenP")->SetActive(true);
  PlayTool("magic_sun");
  DoMoveAway(pen);
  co_await Seconds(5);

  bg->Find("fazhenP")->SetActive(false);
  bg->Find("fazhenP2")->Get<ParticleSystem>()->Play();
  // Awaited, so that the circle can be tapped only when it is fully visible.
  co_await Fade(bg->Find("fazhenSR")->Get<SpriteRenderer>(), 1, 1).SetEase(Ease::Linear);
  pars[kCircleGlow]->Play();
  PlayTool("wand_magic");
  PlayVo(154);
  OfferTap(bg->Find("fazhenTouch")->Get<SpriteTouch>());
}

Routine GameViewController::OnClickCircle() {
  TakeTap(bg->Find("fazhenTouch")->Get<SpriteTouch>());
  PlayMagicLoop();
  for (const char* done : {"line", "pearlPos"}) bg->Find(done)->SetActive(false);
  {
    // Lasts to the end of this block, through her walk, the rising light and the book's arrival;
    // it is gone before the book is offered for a tap.
    const BlockLayer::Hold blocker;
    // Wenna walks into the middle of the circle, and its light rises round her and into her wand.
    const Ref<Node> wenna = animWenna2->node();
    animWenna2->PlayAnimation("walk", kBlend);
    Scale(wenna, 1, kWalkIn).SetEase(Ease::InOutSine);
    co_await Move(wenna, Vec2(bg->Find("WennaSpell")->Position()), kWalkIn).SetEase(Ease::InOutSine);
    animWenna2->PlayAnimation("magic_standby2", kBlend);
    PlayTool("wand_magic");
    // Fades the circle to nothing before its node is switched off, so that it doesn't vanish at a
    // stroke.
    co_await Fade(bg->Find("fazhenSR")->Get<SpriteRenderer>(), 0, kLightRises).SetEase(Ease::InQuad);
    bg->Find("fazhenSR")->SetActive(false);
    co_await ObsDomoveInAndWait(bg->Find("book"), {.punch = false});
  }
  OfferTap(bg->Find("book")->Get<SpriteTouch>());
  PlayVo(155);
}

Routine GameViewController::OnClickBook() {
  const Ref<Node> book = bg->Find("book");
  TakeTap(book->Get<SpriteTouch>());
  PlayTool("open_book");
  // Only the renderer goes off. The node has to stay active, because the open page and the signs
  // are its children.
  book->Get<SpriteRenderer>()->SetEnabled(false);
  book->Find("0")->SetActive(true);
  book->Find("symbol")->SetActive(true);
  for (const Ref<SpriteDrag> symbol : book->Find("symbol")->AllInChildren<SpriteDrag>()) {
    // Read before the scale is set to 0, since it is the size to grow back to: a sign at 0.8
    // shrinks to 0 and swells to 0.8 again.
    const float size = symbol->node()->LocalScale().x;
    symbol->node()->SetLocalScale(0);
    Scale(symbol->node(), size, 0.3f);
    symbol->SetEnabled(true);
  }
  // Lets the signs reach full size before the hand points at one.
  co_await Seconds(0.3f);
  ShowHandTip(book->Find("symbol")->Child(0), bg->Find("symbolPos")->Child(symbolNum_));
}

// The signs may be taken in any order: the counter picks the place, not the sign. Whichever comes
// first goes to place 0, the next to place 1.
Routine GameViewController::OnToolSymbolHover(Ref<Node> symbol) {
  if (symbolNum_ >= kSymbols) co_return;
  HideMoveTip();
  symbol->Get<SpriteDrag>()->PauseDragState();
  const Ref<Node> place = bg->Find("symbolPos")->Child(symbolNum_);
  {
    // The counter rises only at the end of this block, so a second sign let in meanwhile would
    // head for the same place.
    const BlockLayer::Hold blocker;
    co_await Move(symbol, place->Position(), 0.5f);
    PlayTool("magic_11");
    // A scale of 0 also marks the sign as used, which the search for the next hint below relies
    // on.
    co_await Scale(symbol, 0, 0.3f);
    place->InChildren<ParticleSystem>()->Play();
    PlayMagicLoop();
    ++symbolNum_;
  }
  if (symbolNum_ < kSymbols) {
    for (const Ref<Node>& other : bg->Find("book/symbol")->Children()) {
      // Points at the first sign still showing, and leaves; the ending below is reached only after
      // the fourth.
      if (other->LocalScale().x != 0) co_return ShowHandTip(other, bg->Find("symbolPos")->Child(symbolNum_));
    }
  }
  PlayTool("magic_spell");
  React(animTavi, "cheer");
  co_await animWenna2->PlayThrough("magic_standby", kBlend);
  pars[kCircleGlow]->Stop();
  EndStep(kMagicStep);
}

}  // namespace tavi::Level3
