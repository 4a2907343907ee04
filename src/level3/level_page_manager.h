#pragma once

#include "level3/game_view_controller.h"
#include "levelframe/page/level_page_manager.h"

namespace tavi::Level3 {

/// The mini-games reach the level through `LevelPageManager::Instance->gameViewController`.
class LevelPageManager final : public LevelPage<GameViewController, 3> {};

}  // namespace tavi::Level3
