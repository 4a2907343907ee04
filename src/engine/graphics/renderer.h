#pragma once

#include <vector>

#include "engine/graphics/brush.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/render_texture.h"

namespace tavi {

/// Hands draw lists to the GPU. A null target is the window.
class Renderer {
 public:
  static Renderer& Current();

  void DrawView(const View& view, GpuTexture* target, PixelRect viewport);
  int DrawCallCount() const { return scene_.DrawCallCount(); }

  /// Calls `paint` with a brush whose units are the target's pixels.
  template <class Paint>
  void Sketch(RenderTexture& target, const Material* material, Paint paint) {
    sketch_.Reset(Rect::Between({}, target.Size()), target.Width());
    Brush brush(sketch_, material);
    paint(brush);
    Submit(sketch_, &target.Stored(), target.Extent());
  }

 private:
  static void WarmUp(int way, PixelRect viewport);
  void Submit(const DrawList& list, GpuTexture* target, PixelRect viewport);
  RenderTexture& Sheet(int number, PixelRect viewport);

  DrawList scene_, sketch_;
  std::vector<RenderTexturePtr> sheets_;
  int windowPictures_ = 0;  // Counted only until the driver is warm.
};

}  // namespace tavi
