#pragma once

#include "levelframe/ui/base_game_ui_controller.h"

namespace tavi {

/// The closing level's canvas, which has no tool bar.
class FinishUIController final : public BaseGameUIController {
 public:
  /// Brings the top buttons down.
  Routine ShowUI(float delay) override;
};

}  // namespace tavi
