/*
 * Plays a book game in three stages: pages are turned by dragging a paper, a tap takes the cover
 * off, and pictures are dragged to their places in the book. Intro enables the paper,
 * OnToolBookHover offers the button after the last page, and OnClickPaper brings out the pictures.
 * A picture, its collider and a slot of the book's rig belong together by the collider's name.
 */
#include "level4/magicbook/make_magic_book_popup.h"

#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "frame/audio/audio_manager.h"
#include "level4/game_view_controller.h"
#include "tools/drag/canvas_drag.h"

namespace tavi::Level4 {
namespace {

constexpr int kPages = 3;
constexpr Color kShadow{0, 0, 0, 0.3f};

}  // namespace

TAVI_COMPONENT(MakeMagicBookPopup, DeepGame) {
  TAVI_FIELDS(page, animBook);
  TAVI_METHODS(OnToolBookHover, OnClickPaper, OnToolPicHover, OnToolStart, OnToolEnd);
}

Ref<RigSlot> MakeMagicBookPopup::SlotOf(Ref<CollisionTriggerTool> picture) const {
  return animBook->GetSlot(picture->colliders[0]->node()->name);
}

Routine MakeMagicBookPopup::Intro() {
  const Ref<CollisionTriggerTool> paper = Tool("PaperTool");
  paper->drager()->SetEnabled(true);
  ShowWayToTarget(paper);
  Explain({"level4/turn_page"});
  co_return;
}

Routine MakeMagicBookPopup::OnToolBookHover(Ref<CollisionTriggerTool> paper) {
  HideHandTip();
  paper->SetDragEnable(false);
  paper->drager()->BackPosition(DragBackEffect::TweenPosition, 0.5f);
  PlaySound("Sounds/lv4/page");
  const Ref<Node> turned = page.at(curIndex_);
  co_await RotateLocal(turned, Vec3(0, 180, 0), 0.6f);
  turned->SetActive(false);
  if (++curIndex_ < kPages) {
    // curIndex_ has already gone up: after the first page it is 1 and gives "91-1-2", after the
    // second it is 2 and gives "91-1-1". The third ends the turning.
    Explain({curIndex_ % 2 == 1 ? "91-1-2" : "91-1-1"});
    paper->SetDragEnable(true);
    co_return ShowWayToTarget(paper);
  }
  Explain({"91-2"});
  paper->node()->SetActive(false);
  OfferTap(InBg("PaperBtn")->Get<Button>());
}

Routine MakeMagicBookPopup::OnClickPaper(Ref<Button> button) {
  TakeTap(button);
  Fade(button->Get<Image>(), 0, 0.3f);  // its work is done
  PlaySound("Sounds/lv4/paper");
  const Ref<RigSlot> cover = animBook->GetSlot("book");
  MoveLocalX(cover->Display(0), -5.5f, 0.5f);
  co_await Fade(cover, 0, 0.5f);
  // The slot is emptied after the fade, since dropping its display earlier would cut the fade
  // short.
  cover->SetDisplayIndex(-1);
  // The open book comes closer, and leaves room below it for the pictures.
  Scale(animBook->node(), 1.15f, 0.5f);
  co_await MoveLocal(animBook->node(), Vec3(0, 90, 0), 0.5f);

  for (const Ref<CollisionTriggerTool> picture : InBottom("Pictures")->AllInChildren<CollisionTriggerTool>()) {
    SlotOf(picture)->color = Color::Clear();
    picture->Get<Image>()->color = Color::White();
    picture->Get<Image>()->SetTakesHits(true);
    // Read before the picture is moved onto its target. It then flies from the book back to this
    // spot, and its drag is enabled only on arrival.
    const Vec3 home = picture->node()->Position();
    picture->node()->SetPosition(picture->colliders[0]->node()->Position());
    Move(picture->node(), home, 0.5f).OnComplete(this, [picture] { picture->drager()->SetEnabled(true); });
  }
  co_await Seconds(0.5f);
  Explain({"92"});
  PointAtNext(InBottom("Pictures"));
}

void MakeMagicBookPopup::OnToolPicHover(Ref<CollisionTriggerTool> picture) {
  picture->SetDragEnable(false);
  picture->node()->SetActive(false);
  const Ref<RigSlot> slot = animBook->GetSlot(picture->currentCollider->node()->name);
  slot->color = Color::White();
  Celebrate(kPicturePlaced, slot->Display(0));
  // Counts down the pictures still to be placed; the celebration waits for 0.
  if (--picCount_ > 0) return PointAtNext(InBottom("Pictures"));
  Rejoice();
  PlayVo("92-1");
  Celebrate(kBookDone);
  DelayFinish(&GameViewController::EndOfTool1, 1.2f);
}

void MakeMagicBookPopup::OnToolStart(Ref<CollisionTriggerTool> picture) { SlotOf(picture)->color = kShadow; }

void MakeMagicBookPopup::OnToolEnd(Ref<CollisionTriggerTool> picture) {
  // Tells a mere shadow from a placed picture by alpha: kShadow has 0.3 and is cleared, while the
  // white set by OnToolPicHover has 1 and stays.
  if (const Ref<RigSlot> slot = SlotOf(picture); slot->color.a < 1) slot->color = Color::Clear();
}

}  // namespace tavi::Level4
