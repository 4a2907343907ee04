#pragma once

#include "engine/graphics/backend.h"

namespace tavi {

/// Draws with the OpenGL ES 2 context that is current, which must outlive it and its textures.
std::unique_ptr<Gpu> MakeGlesGpu();

}  // namespace tavi
