#pragma once

#include "engine/scene/messenger.h"
#include "engine/scene/node.h"

namespace tavi {

/// Something that comes onto the screen and leaves it again.
class Effect : public Component {
 public:
  static constexpr Topic<> EVENT_DISAPPEAR{"event_ui_disappear_effect"};
  /// Sends every enabled effect away.
  static void DisAppearUI() { Messenger::Dispatch(EVENT_DISAPPEAR); }

  virtual void show() {}
  virtual void disAppear() {}
  /// With a delay, this does nothing unless the component is live.
  void delayShow(float time);
  void delayDisAppear(float time);

  Ref<Node> effectTarget;
  bool autoShow = true;
  float delay = 0;                  ///< Of the automatic show.
  bool showDisAppearEffect = true;  ///< Whether it heeds DisAppearUI,
  float disappearDelay = 0;         ///< and how soon.
  Event<> OnShowEnd, OnDisAppearEnd;

 protected:
  void Enabled() override;
  void Disabled() override { Messenger::RemoveListener(EVENT_DISAPPEAR, this); }
  void showEnd() { OnShowEnd.Raise(); }
  void disAppearEnd() { OnDisAppearEnd.Raise(); }
};

}  // namespace tavi
