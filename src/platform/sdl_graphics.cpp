/*
 * Puts off making the GPU, and the offscreen window if one is asked for, until the first GetGpu;
 * the window comes first.
 */
#include "platform/sdl_graphics.h"

#include "platform/gles_gpu.h"
#include "platform/sdl_typeface.h"

namespace tavi {

Gpu& SdlGraphics::GetGpu() {
  if (!gpu_) {
    if (context_ == Context::Offscreen) offscreen_.emplace(GlWindow::Mode::Offscreen);
    gpu_ = MakeGlesGpu();
  }
  return *gpu_;
}

std::unique_ptr<Typeface> SdlGraphics::OpenTypeface(std::string bytes) { return OpenSdlTypeface(std::move(bytes)); }

}  // namespace tavi
