#pragma once

#include "levelframe/page/game_page_manager.h"
#include "levelframe/ui/base_game_ui_controller.h"
#include "levelframe/view/base_game_view_controller.h"

namespace tavi {

/// The page of a playable level: once the overlay is gone it preloads the view, plays the start story and brings the
/// tool bar in.
class BaseLevelPageManager : public GamePageManager {
 public:
  void StartGame() { Start(Open()); }

 protected:
  BaseLevelPageManager() = default;

  void OnLoadingRemoved() override { StartGame(); }
  void Destroyed() override;

 private:
  Routine Open();
};

/// A level's page, through which its stories and mini-games reach its view:
///
///     class LevelPageManager final : public LevelPage<GameViewController, 1> {};
///     TAVI_COMPONENT(LevelPageManager, BaseLevelPageManager) {}
template <std::derived_from<BaseGameViewController> View, int kLevel>
class LevelPage : public BaseLevelPageManager {
 public:
  static inline Ref<LevelPage> Instance;

  Ref<GameUIController> uiController;
  Ref<View> gameViewController;

 protected:
  int GetLevelIndex() const override { return kLevel; }

  void Created() override {
    BaseLevelPageManager::Created();
    Instance = this;
    uiController = baseGameUIController.template As<GameUIController>();
    gameViewController = baseGameViewController.template As<View>();
  }
};

}  // namespace tavi
