#pragma once

#include "level2/game_view_controller.h"
#include "levelframe/page/level_page_manager.h"

namespace tavi::Level2 {

/// The mini-games reach the level through `LevelPageManager::Instance->gameViewController`.
class LevelPageManager final : public LevelPage<GameViewController, 2> {};

}  // namespace tavi::Level2
