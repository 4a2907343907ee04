#pragma once

#include <string>
#include <string_view>

#include "engine/scene/event.h"

/// Integers that outlast a run, kept in the data folder as lines of `key=value`.
/// A damaged file gives a warning, keeps its readable keys and is set aside under a new name. A file that cannot be
/// read gives a warning and is left alone: nothing is saved over it.
namespace tavi::Settings {

inline constexpr std::string_view kFileName = "settings.txt";

int GetInt(std::string_view key, int fallback = 0);
/// Holds for this run at once, and for later runs after Save.
void SetInt(std::string_view key, int value);
/// When the folder cannot be written it warns, the first time, and the game plays on.
void Save();
/// Raised by every SetInt.
Event<std::string, int>& OnSet();

}  // namespace tavi::Settings
