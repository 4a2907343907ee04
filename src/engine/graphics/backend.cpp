/*
 * Reaches the graphics backend through whichever platform is current.
 */
#include "engine/graphics/backend.h"

#include "engine/host/platform.h"

namespace tavi {

GraphicsBackend& GraphicsBackend::Current() { return Platform::Current().GetGraphics(); }

}  // namespace tavi
