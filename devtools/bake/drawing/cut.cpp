/*
 * Turns SVG text into packed pixels, by way of the cache. `CutOut` builds a key from the text and
 * the options, and only a miss reaches librsvg: a `Renderer` wraps the text in a fresh document
 * for each call, and `CutBox` or `CutTrimmed` chooses the region. Both end in `Finished`, which
 * packs the bitmap and computes its digest. The result passes through archive bytes even on a
 * miss, so new and cached cuts are read in the same way.
 */
#include "bake/drawing/cut.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>

#include "bake/core/text.h"
#include "engine/assets/archive.h"

namespace tavi::bake {
namespace {

// Part of the cache key as well as the archive's mark, so a new value here leaves the entries made
// under the old one unused.
constexpr std::string_view kFormat = "cut 2";
constexpr float kLongestSide = 4096;

Rect Grown(const Rect& rect, float margin) { return Rect::Between(rect.Min() - margin, rect.Max() + margin); }

class Renderer {
 public:
  // Keeps references to `svg` and `where`, so both must outlive the renderer.
  Renderer(const std::string& svg, Vec2 page, const Location& where) : svg_(svg), page_(page), where_(where) {}

  /// The shapes' outlines. Blurs reach further and clips less far.
  Rect RoughBounds() const {
    const RsvgRectangle viewport{0, 0, page_.x, page_.y};
    RsvgRectangle ink{}, logical{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(Load({0, 0, page_.x, page_.y}, page_).get(), nullptr, &viewport, &ink, &logical,
                                       &error);
    Check(error);
    // Limits the bounds to 2048 design pixels beyond the page on each side; a page 1000 wide gives
    // -2048 to 3048. Shapes wholly outside that range come out with a negative size, which
    // `CutTrimmed` takes for nothing to draw.
    return Rect::Between(glm::max(Vec2(ink.x, ink.y), -kLongestSide / 2),
                         glm::min(Vec2(ink.x + ink.width, ink.y + ink.height), page_ + kLongestSide / 2));
  }

  Bitmap Render(const Rect& region, Vec2 pixels) const {
    Bitmap bitmap{static_cast<int>(std::round(pixels.x)), static_cast<int>(std::round(pixels.y))};
    const Vec2 size(bitmap.width, bitmap.height);
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    GError* error = nullptr;
    rsvg_handle_render_document(Load(region, size).get(), bitmap.Painter().get(), &viewport, &error);
    Check(error);
    return bitmap;
  }

 private:
  using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

  // The inner viewport keeps percentages relative to the page, whichever region the outer one shows.
  Handle Load(const Rect& region, Vec2 pixels) const {
    // The outer `viewBox` maps the region onto the pixels. With `preserveAspectRatio="none"` the
    // two axes may scale by slightly different factors, as they do when a box is stretched to
    // whole pixels. `overflow="visible"` keeps shapes that reach beyond the page.
    const std::string document =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}" )"
                    R"(preserveAspectRatio="none"><svg width="{}" height="{}" overflow="visible">{}</svg></svg>)",
                    pixels.x, pixels.y, region.x, region.y, region.width, region.height, page_.x, page_.y, svg_);
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
                  g_object_unref);
    Check(error);
    return handle;
  }

  void Check(GError* error) const {
    // Takes ownership before the throw, so that the error is freed on that path too.
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    if (error) throw SourceError(where_, fmt::format("cannot be drawn: {}", Trim(error->message)));
  }

  const std::string& svg_;
  Vec2 page_;
  const Location& where_;
};

/// Outwards, to where design pixels and stored pixels meet.
Rect Snapped(const Rect& rect, float density) {
  // At a density of 1.5, one design pixel is 1.5 stored ones, and only every second edge falls on
  // a whole pixel: 2 × 1.5 = 3. The slack absorbs rounding errors, so at density 1 a right edge of
  // 10.005 ends at 10 and not at 11.
  const float grid = density == std::floor(density) ? 1 : 2;
  constexpr float kSlack = 0.01f;
  return Rect::Between(glm::floor(rect.Min() / grid + kSlack) * grid, glm::ceil(rect.Max() / grid - kSlack) * grid);
}

// Pixel 30 of a region that starts at -8 lies at -8 + 30 / 1.5 = 12 on the page.
Rect OnPage(const Rect& pixels, const Rect& region, float density) {
  return Rect::Between(region.Min() + pixels.Min() / density, region.Min() + pixels.Max() / density);
}

Cut Finished(const Bitmap& bitmap, const Rect& box, const Rect& ink, float density) {
  Cut cut{box, ink, density, bitmap.width, bitmap.height, bitmap.IsOpaque(), PackPixels(bitmap)};
  // Box, ink and density stay out of the digest, so equal pictures from different places share
  // one.
  cut.digest = Key("pixels", cut.width, cut.packedPixels).Digest();
  return cut;
}

Cut CutBox(const Renderer& renderer, const CutOptions& options) {
  const Rect& box = *options.box;
  // A box 100.3 wide at density 1.5 needs 150.45 pixels, hence 151. With `fillsPixels` the box is
  // stretched over them and the density becomes about 1.505; otherwise the density stays and the
  // rendered region grows to 100.67.
  const Vec2 pixels = glm::max(glm::ceil(box.Size() * options.density - 0.01f), 1.f);
  const Rect region = options.fillsPixels ? box : Rect::Between(box.Min(), box.Min() + pixels / options.density);
  const Bitmap bitmap = renderer.Render(region, pixels);
  const float density = options.fillsPixels ? pixels.x / box.width : options.density;
  return Finished(bitmap, box, OnPage(bitmap.InkBounds(), box, density), density);
}

Cut CutTrimmed(const Renderer& renderer, const CutOptions& options) {
  const float density = options.density;
  const Rect rough = renderer.RoughBounds();
  // A blank cut is still a bitmap of one clear pixel, but its ink has size 0, which is what
  // `IsBlank` tests.
  if (rough.width < 0 || rough.height < 0) return Finished({1, 1}, {0, 0, 1 / density, 1 / density}, {}, density);
  // The rough bounds leave out blurs, so the margin grows from 8 through 32 and 128 to 512 until
  // no ink touches the bitmap's edge. At 512 the result is taken as it is.
  for (float margin = 8;; margin *= 4) {
    const Rect region = Snapped(Grown(rough, margin), density);
    const Bitmap bitmap = renderer.Render(region, region.Size() * density);
    const Rect seen = bitmap.InkBounds();
    if (seen.width == 0) return Finished({1, 1}, {0, 0, 1 / density, 1 / density}, {}, density);
    const bool cutOff = seen.x == 0 || seen.y == 0 || seen.Max().x == bitmap.width || seen.Max().y == bitmap.height;
    if (cutOff && margin < 512) continue;
    // The clear edge is one stored pixel, added before snapping, which may widen the box further.
    // The box can then pass the bitmap's edge, where `Cropped` supplies clear pixels.
    const Rect box = Snapped(OnPage(Grown(seen, options.clearEdge ? 1 : 0), region, density), density);
    const glm::ivec2 corner = glm::round((box.Min() - region.Min()) * density);
    const glm::ivec2 size = glm::round(box.Size() * density);
    return Finished(bitmap.Cropped(corner.x, corner.y, size.x, size.y), box, OnPage(seen, region, density), density);
  }
}

}  // namespace

CutRef CutOut(Cache& cache, const std::string& svg, Vec2 page, const CutOptions& options, const Location& where) {
  const Rect box = options.box.value_or(Rect{});
  // Whatever changes the pixels must be in this key, the librsvg version included. `where` only
  // serves error messages and is left out.
  const Key key(kFormat, LIBRSVG_VERSION, svg, page.x, page.y, options.density, box.x, box.y, box.width, box.height,
                options.fillsPixels, options.clearEdge);
  const std::string bytes = cache.Bytes(key, [&] {
    const Renderer renderer(svg, page, where);
    const Cut cut = options.box ? CutBox(renderer, options) : CutTrimmed(renderer, options);
    // Tests the trimmed cut, not the larger region rendered on the way. At density 2 a box may be
    // at most 2048 design pixels long.
    if (std::max(cut.width, cut.height) > kLongestSide) {
      throw SourceError(where, fmt::format("{} × {} pixels is too large for a texture", cut.width, cut.height));
    }
    return archive::Encode(kFormat, cut);
  });
  return std::make_shared<Cut>(archive::Decode<Cut>(kFormat, bytes));
}

Rect Union(const Rect& a, const Rect& b) {
  if (a.width == 0 || b.width == 0) return a.width == 0 ? b : a;
  return Rect::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

}  // namespace tavi::bake
