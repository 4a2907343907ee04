/*
 * Counts pause and resume messages while it listens, so that only the first pause and the matching
 * last resume reach the subclass.
 */
#include "frame/popups/director.h"

namespace tavi {

void Director::Enabled() {
  Messenger::AddListener(EVENT_PAUSE, this, [this] {
    if (pauseCount_++ == 0) OnPause();
  });
  Messenger::AddListener(EVENT_RESUME, this, [this] {
    if (--pauseCount_ == 0) OnResume();
  });
}

void Director::Disabled() {
  Messenger::RemoveListener(EVENT_PAUSE, this);
  Messenger::RemoveListener(EVENT_RESUME, this);
}

}  // namespace tavi
