#pragma once

#include "engine/scene/messenger.h"

namespace tavi {

/// Names the game-wide messages.
class GameManager {
 public:
  /// A dialog has opened.
  static constexpr Topic<> EVENT_POPUP{"event_popup"};

  static GameManager& Instance() {
    static GameManager manager;
    return manager;
  }
};

}  // namespace tavi
