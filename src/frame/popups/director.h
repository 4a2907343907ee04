#pragma once

#include "engine/scene/messenger.h"
#include "engine/scene/node.h"

namespace tavi {

/// The base for a component that must rest while a popup or a dialog is open. Nested popups pause it once.
class Director : public Component {
 public:
  static constexpr Topic<> EVENT_PAUSE{"DIRECTOR_ON_PAUSE_EVENT"};
  static constexpr Topic<> EVENT_RESUME{"DIRECTOR_ON_RESUME_EVENT"};

 protected:
  virtual void OnDirectorPause() = 0;
  virtual void OnDirectorResume() = 0;
  void Enabled() override;
  void Disabled() override;

 private:
  void OnPause() { OnDirectorPause(); }
  void OnResume() { OnDirectorResume(); }

  int pauseCount_ = 0;
};

}  // namespace tavi
