#pragma once

#include "bake/core/baker.h"

namespace tavi::bake {

/// Bakes nothing. It reports what every other baker would pass over in silence, which is nearly always a misspelt name:
/// a YAML file of no known kind, variants without a drawing, clips that no rig has or inherits.
void RefuseStrays(const Context& context);

}  // namespace tavi::bake
