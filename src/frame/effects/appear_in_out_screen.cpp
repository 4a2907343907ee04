/*
 * Slides a sprite between two x positions that Begin works out from the screen's edge and the
 * sprite's width. The showing_ flag spans the whole cycle: show does nothing until OnHidden has
 * cleared it, and hide does nothing before a show. Tween completions drive the later steps and
 * raise the end events.
 */
#include "frame/effects/appear_in_out_screen.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"
#include "frame/audio/audio_manager.h"
#include "frame/util/screen_util.h"

namespace tavi {

TAVI_COMPONENT(AppearInOutScreen, Component) {
  TAVI_FIELDS(autoShow, autoShowDelay, appearType, appearOffsetX, showTime, hideTime, appearEase, disappearEase);
  TAVI_FIELDS(appearIndicate, disappearActive, showSound, disappearSound, eventCallBack);
  TAVI_METHODS(show);
  type.Method<Overload<>(&Self::hide)>("hide");
  type.Method<Overload<bool>(&Self::hide)>("hide");
}

void AppearInOutScreen::Begin() {
  const bool left = appearType == AppearType::Left;
  const float edge = Native2dScreenUtil::GetScreenPoint(left ? ScreenPoint::LEFT : ScreenPoint::RIGHT).x;
  const float inward = Get<SpriteRenderer>()->Bounds().width * (left ? 1 : -1);
  // On the left, with the edge at -10, a width of 3 and no offset, the sprite rests at -8.5, flush
  // with the edge, and hides at -12, wholly outside.
  shownX_ = edge + inward / 2 + appearOffsetX;
  hiddenX_ = edge - inward / 1.5f;
  if (autoShow) After(autoShowDelay, [this] { show(); });
}

void AppearInOutScreen::show() {
  if (showing_) return;
  MakeReady();
  AudioManager::Instance()->PlaySoundEffect(showSound);
  showing_ = true;
  showEnded_ = false;
  // Ends a pulse that may still run from an earlier show.
  KillTweens(node());
  MoveX(node(), shownX_, showTime).SetEase(appearEase).OnComplete(this, &AppearInOutScreen::OnShown);
  eventCallBack.OnShowBegin.Raise();
}

void AppearInOutScreen::OnShown() {
  eventCallBack.OnShowEnd.Raise();
  showEnded_ = true;
  if (!appearIndicate) return;
  KillTweens(node());
  // Relative, so a scale of 1 swings between 1 and 1.1.
  Scale(node(), {0.1f, 0.1f, 0}, 0.5f).Relative().SetLoops(kForever, Loop::Yoyo);
}

void AppearInOutScreen::hide(bool active) {
  disappearActive = active;
  hide();
}

void AppearInOutScreen::hide() {
  if (!showing_) return;
  AudioManager::Instance()->PlaySoundEffect(disappearSound);
  MoveX(node(), hiddenX_, hideTime).SetEase(disappearEase).OnComplete(this, &AppearInOutScreen::OnHidden);
  eventCallBack.OnHideBegin.Raise();
}

void AppearInOutScreen::OnHidden() {
  showing_ = false;
  eventCallBack.OnHideEnd.Raise();
  node()->SetActive(disappearActive);
}

}  // namespace tavi
