/*
 * Lays one untextured quad over each pair of neighbouring points.
 */
#include "engine/graphics/line_renderer.h"

#include "engine/graphics/brush.h"
#include "engine/scene/describe.h"

namespace tavi {

TAVI_COMPONENT(LineRenderer, Drawable) { TAVI_FIELDS(positions, width); }

void LineRenderer::Draw(Brush& brush) {
  for (std::size_t next = 1; next < positions.size(); ++next) {
    const Vec2 from = positions[next - 1], along = Vec2(positions[next]) - from;
    const float length = glm::length(along);
    // Two equal points have no direction, and the next line would divide by zero.
    if (length == 0) continue;
    // The unit quad's x runs along the segment and its y across it: for along (3, 4) and width
    // 0.5, y maps to (-0.4, 0.3), which is 0.5 long.
    brush.transform = {along, Vec2(-along.y, along.x) * (width / length), from};
    brush.Quad(nullptr, {0, -0.5f, 1, 1});
  }
}

}  // namespace tavi
