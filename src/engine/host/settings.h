#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"

/// Integers that outlast a run, kept in the data folder as lines of `key=value`.
/// A damaged file gives a warning, keeps its readable keys and is set aside under a new name. A file that cannot be
/// read, or a damaged one that cannot be set aside, gives a warning and is left alone: nothing is saved over it.
namespace tavi::Settings {

inline constexpr std::string_view kFileName = "settings.txt";

int GetInt(std::string_view key, int fallback = 0);
/// Holds for this run at once, and for later runs after Save.
void SetInt(std::string_view key, int value);
/// When the folder cannot be written it warns, the first time, and the game plays on.
void Save();
/// Raised by every SetInt.
Event<std::string, int>& OnSet();

/// What went wrong with the file in this run, for the player to be told.
enum class Trouble {
  Damaged,     ///< Its readable keys go on, and the file was set aside.
  Unreadable,  ///< It is there but cannot be read, so nothing is saved over it.
  Unwritable,  ///< It cannot be written, so progress from now on will not be kept.
};
/// Each trouble met so far, once, in the order met. The file is read, and written once, on first use, so what the
/// start of a run can know is known from then on; a trouble met later is added when it happens.
std::vector<Trouble> Troubles();

}  // namespace tavi::Settings
