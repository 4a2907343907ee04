#pragma once

#include <string>

#include "playtest/sight.h"

namespace tavi::playtest {

/// Indented lines on what can be touched, what cannot and why, and where the hands point.
std::string StallReport(const Sight& sight);

}  // namespace tavi::playtest
