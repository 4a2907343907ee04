#pragma once

#include "level4/game_view_controller.h"
#include "levelframe/page/level_page_manager.h"

namespace tavi::Level4 {

/// The mini-games reach the level through `LevelPageManager::Instance->gameViewController`.
class LevelPageManager final : public LevelPage<GameViewController, 4> {};

}  // namespace tavi::Level4
