#pragma once

#include "levelframe/page/game_page_manager.h"

namespace tavi {

class FinishGameViewController;
class FinishUIController;

namespace Level6 {

/// The closing level's page.
class FinishPageManager final : public GamePageManager {
 public:
  static inline Ref<FinishPageManager> Instance;

  void StartFinish() { Start(Open()); }
  /// Counts the level and goes back to the map. There is no further node to open.
  void SetLevelComplete() override { Start(Leave()); }

  Ref<FinishUIController> uiController;
  Ref<FinishGameViewController> gameViewController;

 private:
  void Created() override;
  void OnLoadingRemoved() override { StartFinish(); }
  int GetLevelIndex() const override { return 6; }

  Routine Open();
  static Routine Leave();
};

}  // namespace Level6
}  // namespace tavi
