#pragma once

#include <memory>
#include <optional>
#include <string>

#include "bake/core/cache.h"
#include "bake/core/source.h"
#include "bake/drawing/bitmap.h"

namespace tavi::bake {

struct CutOptions {
  float density = 1;
  std::optional<Rect> box;   ///< In place of trimming.
  bool fillsPixels = false;  ///< Stretches the box a hair, if need be, to end on whole pixels.
  bool clearEdge = false;    ///< Leaves a clear pixel all round a trimmed picture, so that it stays smooth when turned.
};

/// A rendered picture. Its rectangles are in design pixels on its page, y down.
struct Cut {
  Rect box;
  Rect ink;  ///< What it draws; of size 0 when that is nothing.
  float density = 1;
  int width = 0;
  int height = 0;
  bool opaque = false;
  std::string packedPixels;
  std::string digest;  ///< The same for the same pixels.

  bool IsBlank() const { return ink.width == 0; }
  Bitmap Pixels() const { return UnpackPixels(packedPixels, width, height); }
  void Fields(auto& io) { io(box, ink, density, width, height, opaque, packedPixels, digest); }
};

using CutRef = std::shared_ptr<const Cut>;

/// Renders SVG elements that lie on a page of the size `page`, though they may reach beyond it.
CutRef CutOut(Cache& cache, const std::string& svg, Vec2 page, const CutOptions& options, const Location& where);

/// The box round both. One of size 0 counts for nothing.
Rect Union(const Rect& a, const Rect& b);

}  // namespace tavi::bake
