#pragma once

#include "bake/core/baker.h"

namespace tavi::bake {

/// Scenes, templates, tables, shaders and fonts, which the game reads as they stand.
void BakeCopies(const Context& context);

}  // namespace tavi::bake
