#pragma once

#include "level5/game_view_controller.h"
#include "levelframe/page/level_page_manager.h"

namespace tavi::Level5 {

/// The mini-games reach the level through `LevelPageManager::Instance->gameViewController`.
class LevelPageManager final : public LevelPage<GameViewController, 5> {};

}  // namespace tavi::Level5
