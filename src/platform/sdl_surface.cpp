/*
 * Copies pictures between SDL surfaces, whose first row is the top, and Pixels, whose row 0 is the
 * bottom.
 */
#include "platform/sdl_surface.h"

#include <algorithm>

namespace tavi {
namespace {

/// A surface has its top row first.
Rgba* RowFromBottom(const SDL_Surface& surface, int y) {
  // Steps by pitch, as SDL may pad rows. In a surface 4 high, y = 0 is the row at 3 * pitch.
  return reinterpret_cast<Rgba*>(static_cast<char*>(surface.pixels) +
                                 std::ptrdiff_t{surface.h - 1 - y} * surface.pitch);
}

}  // namespace

std::optional<Pixels> ToPixels(Surface surface) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The old surface is freed only after the conversion has read it. A failed one leaves null for
    // the check below.
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface || surface->w == 0) return std::nullopt;
  Pixels pixels(surface->w, surface->h);
  for (int y = 0; y < pixels.height; ++y) std::copy_n(RowFromBottom(*surface, y), pixels.width, &pixels.At(0, y));
  return pixels;
}

Surface ToSurface(const Pixels& pixels) {
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, pixels.width, pixels.height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) throw std::bad_alloc();
  for (int y = 0; y < pixels.height; ++y) std::copy_n(&pixels.At(0, y), pixels.width, RowFromBottom(*surface, y));
  return surface;
}

}  // namespace tavi
