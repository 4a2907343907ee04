#include "frame/pages/unlock_manager.h"

#include <algorithm>
#include <limits>

#include "engine/core/world_local.h"
#include "engine/host/settings.h"

namespace tavi {
namespace {

constexpr std::string_view kCurrentLevel = "CurrentLv";
constexpr std::string_view kMapLevel = "UnlockMapLevel";
constexpr std::string_view kRated = "rate_us";
constexpr std::string_view kCompleteCount = "lv_complete_count";

WorldLocal<UnlockManager> store;

void Store(std::string_view key, int value) {
  Settings::SetInt(key, value);
  Settings::Save();
}

}  // namespace

UnlockManager& UnlockManager::instance() { return *store; }

void UnlockManager::Init() { currentLv = Settings::GetInt(kCurrentLevel, 1); }

void UnlockManager::SaveCurrentlv() const { Store(kCurrentLevel, currentLv); }

int UnlockManager::GetUnlockMapLevel() const { return Settings::GetInt(kMapLevel, 1); }

void UnlockManager::SetMapLevel(int value) const {
  if (value > GetUnlockMapLevel()) Store(kMapLevel, value);
}

void UnlockManager::ResetMapLevel() {
  currentLv = 1;
  Settings::SetInt(kMapLevel, 1);
  SaveCurrentlv();
}

bool UnlockManager::GetRateused() const { return Settings::GetInt(kRated) == 1; }

void UnlockManager::SaveRateused() const { Store(kRated, 1); }

int UnlockManager::GetLvCompleteCount() const { return Settings::GetInt(kCompleteCount); }

void UnlockManager::SaveLvCompleteCount() const {
  Store(kCompleteCount, std::min(GetLvCompleteCount(), std::numeric_limits<int>::max() - 1) + 1);
}

void UnlockManager::ResetLvCompleteCount() const { Store(kCompleteCount, 0); }

}  // namespace tavi
