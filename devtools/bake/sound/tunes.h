#pragma once

#include "bake/core/baker.h"

namespace tavi::bake {

/// Each `*.abc` as a loop.
void BakeTunes(const Context& context);

}  // namespace tavi::bake
