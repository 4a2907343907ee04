#include "frame/effects/ui_effect.h"

#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"
#include "frame/audio/audio_manager.h"
#include "frame/util/screen_util.h"

namespace tavi {

TAVI_COMPONENT(UIEffect, Effect) {
  TAVI_FIELDS(appearDirection, appearOffset, targetType, targetOffset, tweenTime, showMoveBackEffect, easeShow);
  TAVI_FIELDS(disAppearType, tweenTimeDisappear, easeDisappear, disAppearAffterEffect, disappearActive);
  TAVI_FIELDS(showSound, disappearSound, callBack);
}

void UIEffect::Begin() {
  if (!effectTarget) effectTarget = node();
  targetPos_ = FindTargetPoint();
  appearPos_ = FindAppearPoint();
  effectTarget->SetPosition(appearPos_);
  OnShowEnd.Add(this, [this] { callBack.onDidShow.Raise(); });
  OnDisAppearEnd.Add(this, [this] { callBack.onDidDisappear.Raise(); });
  if (autoShow) delayShow(delay);
}

Vec3 UIEffect::FindTargetPoint() const {
  const Vec3 present = effectTarget->Position();
  // From CENTER on, the target types are the screen points in their order.
  const int screenPoint = static_cast<int>(targetType) - static_cast<int>(TargetType::CENTER);
  const Vec2 base = screenPoint < 0 ? Vec2(present) : Native2dScreenUtil::GetScreenPoint(ScreenPoint{screenPoint});
  const Ref<Node> parent = node()->Parent();
  return {base + targetOffset * (parent ? parent->LocalScale().x : 1), present.z};
}

Vec3 UIEffect::FindAppearPoint() const {
  switch (appearDirection) {
    case AppearDirection::Left:
      return targetPos_ - Vec3(appearOffset, 0, 0);
    case AppearDirection::Right:
      return targetPos_ + Vec3(appearOffset, 0, 0);
    case AppearDirection::Up:
      return targetPos_ + Vec3(0, appearOffset, 0);
    case AppearDirection::Center:
      return {0, 0, targetPos_.z};
    case AppearDirection::None:
      break;
  }
  return targetPos_;
}

Vec3 UIEffect::FindDisappearPoint() const {
  if (disAppearType == DisAppearType::None) return effectTarget->Position();
  return disAppearType == DisAppearType::AppearPoint ? appearPos_ : 2.f * targetPos_ - appearPos_;
}

void UIEffect::show() {
  MakeReady();
  AudioManager::Instance()->PlaySoundEffect(showSound);
  Tween slide = Move(effectTarget, targetPos_, tweenTime);
  if (showMoveBackEffect) {
    slide = Sequence(effectTarget)
                .Then(slide.SetEase(easeShow))
                .Then(Move(effectTarget, targetPos_ + (targetPos_ - appearPos_) / 10.f, 0.2f))
                .Then(Move(effectTarget, targetPos_, 0.1f));
  }
  slide.OnComplete(this, [this] { showEnd(); });
}

void UIEffect::disAppear() {
  MakeReady();
  AudioManager::Instance()->PlaySoundEffect(disappearSound);
  Move(effectTarget, FindDisappearPoint(), tweenTimeDisappear).SetEase(easeDisappear).OnComplete(this, [this] {
    if (disAppearAffterEffect) effectTarget->SetActive(disappearActive);
    disAppearEnd();
  });
}

}  // namespace tavi
