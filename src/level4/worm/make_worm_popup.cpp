/*
 * Leads through the garden in a chain of coroutines: the bubbler's drop opens the book, the tap on
 * the book brings in the can, and the can's hovering makes the plant grow. The growth in curTime_
 * is shared by the can's three handlers, and once it reaches kGrown they leave the scene to the
 * closing animations. When the popup closes, the button in the level is updated according to
 * whether the game was finished.
 */
#include "level4/worm/make_worm_popup.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "frame/audio/audio_manager.h"
#include "level4/game_view_controller.h"
#include "tools/drag/canvas_drag.h"

namespace tavi::Level4 {
namespace {

// Growth per second of hovering: 0.9 / 0.3 makes three seconds. At 60 frames a second, each frame
// adds 0.005 and the bloom comes after about 180.
constexpr float kGrowing = 0.3f;
constexpr float kGrown = 0.9f;
constexpr int kStandby = 2, kWorking = 4;

/// The toy box's button, as the level knows it.
Ref<Button> HandButton() {
  const Ref<LevelView> level = LevelView::Current();
  // Null without a level or without the node, so callers must check the result.
  const Ref<Node> found = level ? level->sceneTools->Find("HandBtn") : nullptr;
  return found ? found->Get<Button>() : nullptr;
}

}  // namespace

TAVI_COMPONENT(MakeWormPopup, DeepGame) {
  TAVI_FIELDS(animBg);
  TAVI_METHODS(OnToolPosionHover, OnClickBook, OnToolPlantHover, OnToolPlantHoverOut, OnToolEnd);
}

Routine MakeWormPopup::Intro() {
  bottom->SetLocalScale(1);
  const Ref<CollisionTriggerTool> bubbler = Tool("PosionTool");
  co_await MoveLocalX(bubbler->node(), 0, 0.5f);
  Explain({"112"});
  bubbler->drager()->SetEnabled(true);
  ShowWayToTarget(bubbler);
}

Routine MakeWormPopup::OnToolPosionHover(Ref<CollisionTriggerTool> bubbler) {
  HideHandTip();
  HideArrow(bubbler);
  bubbler->SetDragEnable(false);
  co_await Move(bubbler->node(), bubbler->currentCollider->node()->Find("Pos")->Position(), 0.5f);
  PlaySound("Sounds/lv4/spray");
  bubbler->node()->Find("SprayPars")->Get<ParticleSystem>()->Play();
  co_await bubbler->node()->InChildren<Bone2D::Armature>()->PlayThrough(1);
  co_await MoveX(bubbler->node(), 7, 0.5f);

  // The armature draws its own book, apart from the tappable one in the background, which is
  // switched on only after the opening animation.
  PlayAt(par[kBookOpens], animBg->GetSlot("book")->Display(0));
  PlayMagicLoop();
  PlaySound("Magic/star5");
  par[kOpening]->Play();
  co_await animBg->PlayThrough("2open");
  InBg("book")->SetActive(true);
  React(animWenna, "talk");
  OfferTap(InBg("book")->Get<Button>(), {"level4/tap_book"});
}

Routine MakeWormPopup::OnClickBook(Ref<Button> button) {
  TakeTap(button);
  PlaySound("Sounds/lv4/click");
  button->node()->SetActive(false);
  const Ref<Node> book = animBg->GetSlot("book")->Display(0);
  co_await Scale(book, 0, 0.5f);

  const Ref<ParticleSystem> sparkle = par[kFlyingSparkle];
  const Vec3 start = book->Position();
  PlayAt(sparkle, start);
  PlayMagicLoop();
  // Both points are measured from the start, not from each other: up by 2, then down to 3 below it
  // and 1 to the right.
  co_await MoveAlong(sparkle->node(), {start + Vec3(0, 2, 0), start + Vec3(1, -3, 0)}, 1).SetEase(Ease::Linear);
  animBg->PlayAnimation("3standby");
  InBg("Plant")->SetActive(true);
  const Ref<CollisionTriggerTool> can = Tool("PlantTool");
  co_await MoveLocalX(can->node(), 0, 0.5f);
  can->drager()->SetEnabled(true);
  Explain({"113"});
  ShowYoYoTip();
}

void MakeWormPopup::ShowYoYoTip() { SwingOver(InBg("Plant"), 0.5f); }

Routine MakeWormPopup::OnToolPlantHover(Ref<CollisionTriggerTool> can) {
  if (curTime_ >= kGrown) co_return;
  HideYoyo();
  // Hovering is reported again and again, so the animation is started only when it is not already
  // the current one; otherwise it would keep jumping to its beginning.
  if (static_cast<int>(animBg->AnimIndex()) != kWorking) {
    animBg->PlayAnimationByIndex(kWorking);
    if (canPlay) {
      // Stays false until the second sound has ended, so that leaving and returning quickly does
      // not stack the sounds.
      canPlay = false;
      PlaySound("Sounds/lv4/rock_fall");
      AudioManager::Instance()->PlaySoundEffectWithCallBack("Sounds/lv4/through", 1, 0,
                                                            Callback<>(this, [this] { canPlay = true; }));
    }
  }
  curTime_ += kGrowing * Time::Delta();
  if (curTime_ < kGrown) co_return;

  HideArrow(can);
  can->node()->SetActive(false);
  PlaySound("Sounds/lv4/river");
  co_await animBg->PlayThrough("4_1work");
  Celebrate(kBloomed, InBg("Plant"));
  InBg("Plant")->SetActive(false);
  co_await animBg->PlayThrough("5standby");
  Rejoice();
  DelayFinish();
}

void MakeWormPopup::OnToolPlantHoverOut(Ref<CollisionTriggerTool> /*can*/) {
  // Without the check on curTime_, a hover-out after the plant is grown would replace the blooming
  // animation with the standby one.
  if (static_cast<int>(animBg->AnimIndex()) != kStandby && curTime_ < kGrown) animBg->PlayAnimationByIndex(kStandby);
}

Routine MakeWormPopup::OnToolEnd() {
  if (curTime_ >= kGrown) co_return;
  co_await Seconds(0.1f);
  ShowYoYoTip();
}

// The box's button: a finished garden has no more use for it, and a garden left early points back to the box.
void MakeWormPopup::OnClose() {
  if (const Ref<Button> button = HandButton()) {
    if (isFinish) {
      button->SetEnabled(false);
    } else if (const Ref<LevelView> level = LevelView::Current()) {
      level->ShowHandClickTip(button->node());
    }
  }
  MiniGame::OnClose();
}

void MakeWormPopup::OnGivenUp() { AudioManager::Instance()->StopAll(false); }

}  // namespace tavi::Level4
