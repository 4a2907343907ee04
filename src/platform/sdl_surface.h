/*
 * Owns SDL surfaces through a unique_ptr and converts them to and from Pixels.
 */
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "engine/graphics/pixels.h"

namespace tavi {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Nothing for a null surface.
std::optional<Pixels> ToPixels(Surface surface);
// Never null: it throws std::bad_alloc when SDL makes no surface.
Surface ToSurface(const Pixels& pixels);

}  // namespace tavi
