#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/easing.h"
#include "engine/scene/record.h"
#include "frame/effects/effect.h"

namespace tavi {

/// Slides its target (by default its own node) from an appear point to a target point. Lengths are world units.
class UIEffect : public Effect {
 public:
  enum class AppearDirection { None, Left, Right, Center, Up };
  /// None and CURRENT are where the target stands; the others are points of the screen.
  // clang-format off
  enum class TargetType {
    None, CURRENT, CENTER, TOP, BOTTOM, LEFT, RIGHT, TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT,
  };
  // clang-format on
  enum class DisAppearType { None, AppearPoint, OppositeAppearPoint };

  struct CallBack {
    Event<> onDidShow, onDidDisappear;
    TAVI_RECORD(onDidShow, onDidDisappear)
  };

  void show() override;
  void disAppear() override;

  AppearDirection appearDirection = AppearDirection::None;
  float appearOffset = 1;
  TargetType targetType = TargetType::None;
  Vec2 targetOffset;  ///< Times the x scale of this node's parent.
  float tweenTime = 0.5f;
  bool showMoveBackEffect = false;  ///< Overshoots and settles.
  Ease easeShow = Ease::InBack;     ///< Only with `showMoveBackEffect`.

  DisAppearType disAppearType = DisAppearType::AppearPoint;
  float tweenTimeDisappear = 0.5f;
  Ease easeDisappear = Ease::OutQuad;
  bool disAppearAffterEffect = true;  ///< Once it has left, the target is switched to `disappearActive`.
  bool disappearActive = false;

  AudioClip showSound, disappearSound;
  CallBack callBack;

 protected:
  void Begin() override;
  Vec3 targetPos() const { return targetPos_; }
  Vec3 appearPos() const { return appearPos_; }

 private:
  Vec3 FindTargetPoint() const;
  Vec3 FindAppearPoint() const;
  Vec3 FindDisappearPoint() const;

  Vec3 targetPos_, appearPos_;
};

}  // namespace tavi
