#pragma once

#include "level1/game_view_controller.h"
#include "levelframe/page/level_page_manager.h"

namespace tavi::Level1 {

/// The mini-games reach the level through `LevelPageManager::Instance->gameViewController`.
class LevelPageManager final : public LevelPage<GameViewController, 1> {};

}  // namespace tavi::Level1
