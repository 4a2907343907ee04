#pragma once

#include <memory>
#include <optional>

#include "engine/graphics/backend.h"
#include "platform/gl_window.h"
#include "platform/sdl_image_codec.h"

namespace tavi {

/// OpenGL ES 2, SDL_image and SDL_ttf. It must outlive every texture.
class SdlGraphics final : public GraphicsBackend {
 public:
  /// A window's, which must outlive this; or one of its own, made when something is first drawn.
  enum class Context { Current, Offscreen };

  explicit SdlGraphics(Context context) : context_(context) {}

  Gpu& GetGpu() override;
  ImageCodec& GetCodec() override { return codec_; }
  std::unique_ptr<Typeface> OpenTypeface(std::string bytes) override;

 private:
  Context context_;
  std::optional<GlWindow> offscreen_;
  std::unique_ptr<Gpu> gpu_;
  SdlImageCodec codec_;
};

}  // namespace tavi
