#pragma once

#include "levelframe/page/game_page_manager.h"

namespace tavi {

class MapPageViewController;
class MapUIController;

/// The page where a level is chosen. After every third finished level it asks for a rating, until one is given.
class MapPageManager final : public GamePageManager {
 public:
  static inline Ref<MapPageManager> Instance;

  Ref<MapPageViewController> viewController;
  Ref<MapUIController> uiController;

 private:
  void Created() override { Instance = this; }
  void Init() override;
  void OnLoadingRemoved() override;
};

}  // namespace tavi
