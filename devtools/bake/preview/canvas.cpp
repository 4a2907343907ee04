/*
 * Paints shapes, cuts and text with cairo onto a bitmap in memory, which can then be encoded as a
 * PNG. Calls paint over one another in order, and a clip holds for those that follow it. Fit makes
 * the kind of transform that Draw expects.
 */
#include "bake/preview/canvas.h"

#include <algorithm>
#include <cmath>

namespace tavi::bake {
namespace {

// Alpha is left alone, as Draw gives the tint's alpha to cairo. Factors are clamped because 255 *
// 2 = 510 would spill into the next channel's bits.
void Tint(Bitmap& bitmap, Color tint) {
  for (std::uint32_t& pixel : bitmap.pixels) {
    const auto scaled = [&](int shift, float factor) {
      return static_cast<std::uint32_t>((pixel >> shift & 255) * Clamp01(factor)) << shift;
    };
    pixel = scaled(24, 1) | scaled(16, tint.r) | scaled(8, tint.g) | scaled(0, tint.b);
  }
}

}  // namespace

Canvas::Canvas(Vec2 size, Color background)
    : bitmap_{static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y))} {
  Fill(Rect::Between({0, 0}, glm::ceil(size)), background);
}

void Canvas::Fill(const Rect& rect, Color color) {
  cairo_set_source_rgba(cairo_.get(), color.r, color.g, color.b, color.a);
  cairo_rectangle(cairo_.get(), rect.x, rect.y, rect.width, rect.height);
  cairo_fill(cairo_.get());
}

void Canvas::Draw(const Cut& cut, const Affine& transform, Color tint) {
  // Maps the cut's pixels to its page first: at density 2 with a box at (10, 20), pixel (40, 60)
  // lies at (30, 50).
  const Affine t = transform * Affine{{1 / cut.density, 0}, {0, 1 / cut.density}, cut.box.Min()};
  // A matrix without an inverse would put the cairo context into a lasting error state and stop
  // later drawing too.
  if (std::abs(t.Determinant()) < 1e-6f) return;
  Bitmap pixels = cut.Pixels();
  Tint(pixels, tint);
  cairo_t* cairo = cairo_.get();
  const cairo_matrix_t matrix{t.xAxis.x, t.xAxis.y, t.yAxis.x, t.yAxis.y, t.origin.x, t.origin.y};
  cairo_save(cairo);
  cairo_transform(cairo, &matrix);
  cairo_set_source_surface(cairo, pixels.Surface().get(), 0, 0);
  cairo_paint_with_alpha(cairo, tint.a);
  cairo_restore(cairo);
}

void Canvas::Label(const std::string& text, const Rect& within) {
  cairo_t* cairo = cairo_.get();
  const double size = within.height * 0.75;
  cairo_select_font_face(cairo, "Andika", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cairo, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cairo, text.c_str(), &extents);
  if (extents.x_advance > within.width) cairo_set_font_size(cairo, size * within.width / extents.x_advance);
  cairo_set_source_rgb(cairo, 0.1, 0.1, 0.2);
  cairo_move_to(cairo, within.x, within.y + size);
  cairo_show_text(cairo, text.c_str());
  // Showing text leaves a current point, which should not reach the next path.
  cairo_new_path(cairo);
}

void Canvas::Clip(const Rect& rect) {
  // cairo_clip can only narrow the present region, so that is dropped first.
  cairo_reset_clip(cairo_.get());
  cairo_rectangle(cairo_.get(), rect.x, rect.y, rect.width, rect.height);
  cairo_clip(cairo_.get());
}

Affine Fit(const Rect& from, const Rect& to, float greatestScale) {
  // From 100×50 into 300×300 with a limit of 1.5, the smallest of 3, 6 and 1.5 wins.
  const float scale = std::min({to.width / from.width, to.height / from.height, greatestScale});
  return {{scale, 0}, {0, scale}, to.Center() - from.Center() * scale};
}

}  // namespace tavi::bake
