#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/graphics/blend.h"
#include "engine/graphics/pixels.h"

// What drawing needs of the platform. All pixels on the GPU are premultiplied.
namespace tavi {

class Material;
class Texture;

struct GpuVertex {
  Vec2 position, uv;
  Rgba color;
};

/// The triangles 0 1 2 and 2 3 0. A lone triangle repeats its last corner.
struct GpuQuad {
  GpuVertex corners[4];
};

class GpuTexture {
 public:
  virtual ~GpuTexture() = default;
  virtual void Write(int x, int y, const Pixels& pixels) = 0;
  virtual void Fill(Rgba color) = 0;
  virtual std::size_t ByteCount() const = 0;
};

struct DrawCall {
  std::span<const GpuQuad> quads;
  Rect view;                           ///< The part of the plane that fills the viewport.
  const Texture* image = nullptr;      ///< Null is white.
  const Material* material = nullptr;  ///< One with a shader, or null.
  const Texture* mask = nullptr;       ///< Lies over the viewport; its alpha multiplies what is drawn.
  Blend blend;
  bool shrunk = false;  ///< Some of the image appears at under half its stored size.
};

class Gpu {
 public:
  virtual ~Gpu() = default;

  /// Without pixels its content is undefined.
  virtual std::unique_ptr<GpuTexture> MakeTexture(int width, int height, const Rgba* pixels) = 0;
  virtual void FillWindow(Rgba color) = 0;

  /// Where the calls below go; null is the window.
  virtual void SetTarget(GpuTexture* target, PixelRect viewport) = 0;
  virtual void Draw(const DrawCall& call) = 0;
  virtual Pixels Read(PixelRect area) = 0;
};

class ImageCodec {
 public:
  virtual ~ImageCodec() = default;
  virtual std::optional<Pixels> Decode(std::string_view bytes) = 0;
  virtual std::string EncodePng(const Pixels& pixels) = 0;
  virtual std::string EncodeJpeg(const Pixels& pixels, int quality) = 0;
};

/// An open font file. Measures are in ems.
class Typeface {
 public:
  struct Bitmap {
    Pixels pixels;  ///< Premultiplied white, trimmed; empty for a blank.
    Vec2 corner;    ///< The bottom-left one, in pixels from the pen on the baseline.
  };

  virtual ~Typeface() = default;
  virtual float Ascent() const = 0;
  virtual float Descent() const = 0;
  virtual bool Has(char32_t character) const = 0;
  virtual float Advance(char32_t character) = 0;
  virtual Bitmap Rasterize(char32_t character, int pixelSize) = 0;
};

class GraphicsBackend {
 public:
  /// The running platform's.
  static GraphicsBackend& Current();

  virtual ~GraphicsBackend() = default;
  /// Ask only in order to draw: without a window, the first call starts the graphics driver.
  virtual Gpu& GetGpu() = 0;
  virtual ImageCodec& GetCodec() = 0;
  /// Null for bytes that are no font.
  virtual std::unique_ptr<Typeface> OpenTypeface(std::string bytes) = 0;
};

}  // namespace tavi
