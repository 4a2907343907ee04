/*
 * Plays one of two games, chosen in Intro by whether animChair is set. Without it, taps on the
 * shells count up num_ until the aim can be tapped, and that tap ends the game and leads on to
 * GameViewController::OnEndConch. With it, parts are dragged to slots of the chair, each placed
 * part brings in the next tool, and the cloth's hover ends the game.
 */
#include "level5/conch/make_conch_popup.h"

#include "engine/scene/describe.h"
#include "frame/audio/audio_manager.h"
#include "level5/game_view_controller.h"

namespace tavi::Level5 {
namespace {

enum Effect { kFound = 0, kPlaced = 1, kHit = 2, kGlow = 3 };

constexpr int kShells = 4;
constexpr int kChairParts = 4;
constexpr Color kPreview{0, 1, 0, 1};

/// The praise speaks at every second call, so this is one line.
void PraiseTwice() {
  if (const Ref<LevelView> view = LevelView::Current()) {
    view->OnGoodfMusic();
    view->OnGoodfMusic();
  }
}

}  // namespace

TAVI_COMPONENT(MakeConchPopup, MiniGame) {
  TAVI_FIELDS(animChair, animTavi);
  TAVI_METHODS(OnClickConch, OnClickAim, OnStartTool, OnEndTool, OnPartToolStart, OnPartToolEnd, OnToolChairPartHover,
               OnToolClothHover);
}

std::vector<int> MakeConchPopup::EffectsUsed() const { return {kFound, kPlaced, kHit, kGlow}; }

Routine MakeConchPopup::Intro() {
  if (!animChair) {
    PointAtNext();
    co_return;
  }
  // The chair has nothing to tap: the hand leads its first part to its place, as it does each next one.
  const Ref<Node> first = bottom->Child(0);
  ShowHandTip(first, first->Get<CollisionTriggerTool>()->colliders[0], 0.5f);
  Say({"level5/chair"});
}

// With ten children, the hand goes to child 9 first and, after four shells, to child 5. The order
// of the children therefore decides the order of tapping.
void MakeConchPopup::PointAtNext() { ShowHandClickTip(bg->Child(bg->ChildCount() - 1 - num_)); }

void MakeConchPopup::OnClickConch(Ref<Button> shell) {
  HideHandClickTip();
  // Disabled at the first tap, so that one shell cannot be counted twice.
  shell->SetEnabled(false);
  DoMoveAway(shell->node());
  shell->InChildren<ParticleSystem>()->Play();
  PlayTool("throw");
  React(animTavi);
  ++num_;
  PointAtNext();
  if (num_ < kShells) return;
  // The hand already points at the aim by now, but the aim accepts a tap only after the fourth
  // shell.
  InBg("aim")->Get<Button>()->interactable = true;
  Say({"level5/tap_aim"});
}

Routine MakeConchPopup::OnClickAim(Ref<Button> aim) {
  HideHandClickTip();
  aim->SetEnabled(false);
  Scale(aim, 1, 0.5f).SetEase(Ease::Linear);
  co_await MoveLocal(aim, Vec3(0), 0.5f);

  par.at(kHit)->node()->SetPosition(aim->node()->Position());
  par.at(kHit)->Play();
  par.at(kGlow)->Play();
  par.at(kFound)->Play();
  PlayMagicLoop();
  React(animTavi);
  DelayFinish(&GameViewController::OnEndConch, 1.2f);
}

// The chair

Ref<Bone2D::Slot> MakeConchPopup::SlotFor(Ref<Collider> target) const {
  return animChair->GetSlot(target->node()->name);
}

void MakeConchPopup::OnEndTool() {
  if (isWrong_) PlayVo("111-2");
}

void MakeConchPopup::OnPartToolStart(Ref<CollisionTriggerTool> part) {
  const Ref<Bone2D::Slot> slot = SlotFor(part->colliders[0]);
  slot->SetDisplayIndex(0);
  slot->color = kPreview;
}

void MakeConchPopup::OnPartToolEnd(Ref<CollisionTriggerTool> part) {
  const Ref<Bone2D::Slot> slot = SlotFor(part->colliders[0]);
  // White marks a part that was placed, so only a preview left over from a failed drag is cleared.
  if (slot->color != Color::White()) slot->color = Color::Clear();
}

Routine MakeConchPopup::OnToolChairPartHover(Ref<CollisionTriggerTool> part) {
  const Ref<Bone2D::Slot> slot = SlotFor(part->currentCollider);
  // Set before the first wait, so that OnPartToolEnd finds the slot white and leaves it visible.
  slot->color = Color::White();
  HideHandTip();
  part->node()->SetActive(false);
  PlaySound("Sounds/lv2/puzzle", 0.2f);
  const Ref<Node> piece = slot->node()->Child(0);
  // Size and position are saved before the piece is moved under the dropped part, as they are the
  // goal of the two tweens below.
  const Vec3 size = piece->LocalScale();
  const Vec3 home = piece->Position();
  piece->SetLocalScale(part->node()->LocalScale() * 0.008f);
  piece->SetPosition(part->node()->Position());
  Scale(piece, size, 0.3f);
  co_await Move(piece, home, 0.3f);

  PlayMagicLoop();
  PlayAt(par.at(kPlaced), piece);
  React(animTavi);
  if (++i_ == kChairParts) PraiseTwice();
  // This runs after the fourth part too, so the bar must still hold a child with a
  // CollisionTriggerTool then.
  const Ref<Node> next = bottom->Child(0);
  co_await MoveLocalX(next, 0, 0.5f);
  const Ref<CollisionTriggerTool> tool = next->Get<CollisionTriggerTool>();
  tool->drager()->SetEnabled(true);
  ShowHandTip(next, tool->colliders[0], 0.5f);
}

Routine MakeConchPopup::OnToolClothHover(Ref<CollisionTriggerTool> cloth) {
  const Ref<Bone2D::Slot> slot = SlotFor(cloth->currentCollider);
  // For the chair's parts, OnPartToolStart selects the display; here it is done on arrival,
  // together with the colour.
  slot->SetDisplayIndex(0);
  slot->color = Color::White();
  HideHandTip();
  cloth->node()->SetActive(false);
  PlaySound("Sounds/lv3/wipe2", 0.2f);
  const Ref<Node> shine = slot->node()->Child(0);
  const Vec3 size = shine->LocalScale();
  shine->SetLocalScale(0.011f);
  co_await Scale(shine, size, 0.3f);

  PlayMagicLoop();
  par.at(kFound)->Play();
  React(animTavi);
  PraiseTwice();
  DelayFinish();
}

}  // namespace tavi::Level5
