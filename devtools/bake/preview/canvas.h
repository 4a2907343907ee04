#pragma once

#include <string>

#include "bake/drawing/cut.h"

namespace tavi::bake {

/// A picture for an author to look at. Coordinates are its pixels, y down.
class Canvas {
 public:
  Canvas(Vec2 size, Color background);

  void Fill(const Rect& rect, Color color);
  /// `transform` maps the cut's page to the canvas.
  void Draw(const Cut& cut, const Affine& transform, Color tint = {});
  /// Shrinks the text, if need be, to fit.
  void Label(const std::string& text, const Rect& within);
  /// Drawing stays inside this rectangle until the next call.
  void Clip(const Rect& rect);

  std::string Png() const { return EncodePng(bitmap_); }

 private:
  Bitmap bitmap_;
  Cairo cairo_ = bitmap_.Painter();
};

/// Shows `from` as large as fits in the middle of `to`, but no larger than `greatestScale`.
Affine Fit(const Rect& from, const Rect& to, float greatestScale);

}  // namespace tavi::bake
