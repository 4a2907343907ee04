#pragma once

#include "bake/core/baker.h"

namespace tavi::bake {

/// Every recipe of every `*.effects.yaml`.
void BakeEffects(const Context& context);

}  // namespace tavi::bake
