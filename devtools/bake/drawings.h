#pragma once

#include "bake/core/baker.h"

namespace tavi::bake {

/// SVG sources: sprites, textures, sheets, marks and rigs.
void BakeDrawings(const Context& context);

}  // namespace tavi::bake
