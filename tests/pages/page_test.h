#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/host/settings.h"
#include "engine/scene/scenes.h"
#include "frame/pages/loading.h"
#include "frame/pages/unlock_manager.h"
#include "support/game_test.h"

namespace tavi {

/// For tests that play the real pages.
class PageTest : public GameTest {
 protected:
  /// Runs until that scene is open and the overlay is gone.
  bool Reaches(std::string_view scene, float limit = 15) {
    return RunUntil([scene] { return Scenes::ActiveName() == scene && !Loading::current; }, limit);
  }

  int TimesPlayed(std::string_view sound) { return static_cast<int>(std::ranges::count(SoundsPlayed(), sound)); }
  bool Hears(std::string_view sound, float limit = 15) {
    return RunUntil([&] { return TimesPlayed(sound) > 0; }, limit);
  }

  static void StoreProgress(int unlocked, int current) {
    Settings::SetInt("UnlockMapLevel", unlocked);
    Settings::SetInt("CurrentLv", current);
    Settings::Save();
    UnlockManager::instance().Init();
  }

  static float ScaleOf(std::string_view name) { return Named(name)->LocalScale().x; }
};

}  // namespace tavi
