#pragma once

#include "engine/core/world_local.h"

/// Keeps touches on buttons and popups from reaching the scene below them.
namespace tavi::InputUtil {

/// While set, the pointer counts as over the UI wherever it is. The loading overlay holds it.
inline WorldLocal<bool> isOnUI;

bool CheckMouseOnUI();
/// The canvases' own answer, whatever `isOnUI` says.
bool CheckMouseOnCanvas();

}  // namespace tavi::InputUtil
