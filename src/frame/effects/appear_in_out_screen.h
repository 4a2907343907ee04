#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/easing.h"
#include "engine/scene/event.h"
#include "engine/scene/node.h"
#include "engine/scene/record.h"

namespace tavi {

/// Slides a world sprite in to rest against a side of the screen, and out again. It starts where the scene put it.
class AppearInOutScreen final : public Component {
 public:
  enum class AppearType { Left, Right };

  struct EventCallBack {
    Event<> OnShowBegin, OnShowEnd, OnHideBegin, OnHideEnd;
    TAVI_RECORD(OnShowBegin, OnShowEnd, OnHideBegin, OnHideEnd)
  };

  void show();
  void hide();
  /// Sets `disappearActive` first.
  void hide(bool active);
  /// From the start of the show to the end of the hide.
  bool isShowing() const { return showing_; }
  bool isShowEnd() const { return showEnded_; }

  bool autoShow = false;
  float autoShowDelay = 0;
  AppearType appearType = AppearType::Left;
  float appearOffsetX = 0;
  float showTime = 0.5f, hideTime = 0.5f;
  Ease appearEase = Ease::OutBack, disappearEase = Ease::InBack;
  bool appearIndicate = false;  ///< Pulses once it is in.
  bool disappearActive = true;  ///< What its node is switched to once it is out.
  AudioClip showSound, disappearSound;
  EventCallBack eventCallBack;

 private:
  void Begin() override;
  void OnShown();
  void OnHidden();

  float shownX_ = 0, hiddenX_ = 0;
  bool showing_ = false, showEnded_ = false;
};

}  // namespace tavi
