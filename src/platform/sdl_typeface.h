#pragma once

#include "engine/graphics/backend.h"

namespace tavi {

/// Null for bytes that are no font.
std::unique_ptr<Typeface> OpenSdlTypeface(std::string bytes);

}  // namespace tavi
