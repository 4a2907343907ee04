#pragma once

#include <span>
#include <vector>

#include "engine/graphics/backend.h"
#include "engine/graphics/draw_order.h"

namespace tavi {

/// A picture as batches of quads, each of them one draw call. Making it needs no GPU and loads no pixels.
///
/// A quad joins the earliest batch of its texture, blend and shader since which it touches nothing. So mixing
/// atlas pages and text costs draw calls only where they overlap.
class DrawList {
 public:
  struct Style {
    const Texture* texture = nullptr;
    const Material* material = nullptr;  ///< One with a shader, or null.
    Blend blend;
    friend bool operator==(const Style&, const Style&) = default;
  };

  struct Box {
    Vec2 min, max;
  };

  /// Picture masks are drawn into sheets of the target's size, numbered from 1 by how deeply they nest.
  struct Route {
    int target = 0;  ///< The sheet that is drawn into; 0 is the picture.
    int mask = 0;    ///< The sheet that it shows through; 0 is none.
    friend bool operator==(Route, Route) = default;
  };

  struct Batch {
    Style style;
    Route route;
    bool wipesTarget = false;
    /// The least and the most stored pixels that one of its quads has for each pixel of the picture.
    float leastDensity = 0, mostDensity = 0;
    std::vector<GpuQuad> quads;
    std::vector<Box> boxes;
    Box bounds;
  };

  /// Empties the list, for a picture of that part of the plane which is `pixelWidth` wide.
  void Reset(const Rect& area, int pixelWidth);
  /// Replaces the list with what the view shows.
  void Build(const View& view, int pixelWidth = static_cast<int>(kScreenWidth));
  /// `solid` promises a parallelogram that hides all behind it.
  void Add(const Style& style, const GpuQuad& quad, bool solid);

  const Rect& Area() const { return area_; }
  std::span<const Batch> Batches() const { return {batches_.data(), used_}; }
  int DrawCallCount() const;

 private:
  void Paint(const DrawOrder::Item& item, Color tint);
  int PrepareMask(int index);
  void AddClipped(const Style& style, const GpuQuad& quad);
  void Append(const Style& style, const GpuQuad& quad, const Box& box);
  Batch& BatchFor(const Style& style, const Box& box);
  Batch& OpenBatch(const Style& style);

  DrawOrder order_;
  std::vector<Batch> batches_;  // Those beyond `used_` are kept for their memory.
  std::size_t used_ = 0;
  std::vector<int> sheets_;  // The mask that each sheet holds by now.
  Rect area_;
  float pixelsPerArea_ = 1;
  Box visible_, clip_;
  Route route_;
};

}  // namespace tavi
