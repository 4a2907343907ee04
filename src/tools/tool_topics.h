#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/messenger.h"

/// What tools tell the level's indicators. A progress bar is known by the name of its tool's node.
namespace tavi {

inline constexpr Topic<std::string> kShowProgress{"event_show_progress_indicator"};
/// The progress is 1 when the work is done, and may go beyond.
inline constexpr Topic<std::string, float> kSetProgress{"event_set_progress_indicator_progress"};
inline constexpr Topic<std::string> kClearProgress{"event_clear_progress_indicator_progress"};
inline constexpr Topic<> kHideProgress{"event_hide_progress_indicator"};

/// The tool's world position, and whether the device is to be tilted to the right.
inline constexpr Topic<Vec3, bool> kShowLean{"EVENT_SHOW_LEAN"};
inline constexpr Topic<> kHideLean{"EVENT_HIDE_LEAN"};

}  // namespace tavi
