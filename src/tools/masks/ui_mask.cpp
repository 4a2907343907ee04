/*
 * Darkens the canvas with rings of triangles about the light. Four bands make the soft rim, and a
 * fifth carries the full dusk out past the screen; nothing is drawn within radius, which is why it
 * stays bright. Tick raises depth_ to 1 in 0.3 seconds, and Draw scales each ring's alpha by it.
 */
#include "tools/masks/ui_mask.h"

#include <array>
#include <cmath>

#include "engine/graphics/brush.h"
#include "engine/scene/describe.h"

namespace tavi {
namespace {

constexpr float kFallSeconds = 0.3f;
constexpr int kSectors = 48;
constexpr int kRimRings = 4;
/// Beyond the screen's far corner, wherever the light is held.
constexpr float kReach = 4 * kScreenHeight;

struct Ring {
  float radius, alpha;
};

void DrawBand(Brush& brush, Vec2 center, Ring inner, Ring outer) {
  const auto vertex = [center](Ring ring, int sector) {
    // The last sector wraps to angle 0, so its corners meet the first ones exactly.
    const float angle = 2 * kPi * (sector % kSectors) / kSectors;
    return Vertex{center + ring.radius * Vec2(std::cos(angle), std::sin(angle)), {}, Color().WithAlpha(ring.alpha)};
  };
  for (int sector = 0; sector < kSectors; ++sector) {
    const std::array corners{vertex(inner, sector), vertex(outer, sector), vertex(outer, sector + 1),
                             vertex(inner, sector + 1)};
    brush.Triangles(nullptr, corners, std::array{0, 1, 2, 2, 3, 0});
  }
}

}  // namespace

TAVI_COMPONENT(UIMask, Drawable) { TAVI_FIELDS(light, radius, softness); }

void UIMask::Tick() { depth_ = MoveTowards(depth_, 1, Time::Delta() / kFallSeconds); }

void UIMask::Draw(Brush& brush) {
  const Vec2 center = light ? node()->WorldToLocal(light->Position()) : Vec3();
  const auto rim = [this](int ring) {
    const float share = static_cast<float>(ring) / kRimRings;
    // Ring 2 of 4 lies at 150 + 65 = 215 with the default sizes and has half the full dusk.
    return Ring{radius + softness * share, depth_ * glm::smoothstep(0.f, 1.f, share)};
  };
  for (int ring = 0; ring < kRimRings; ++ring) DrawBand(brush, center, rim(ring), rim(ring + 1));
  DrawBand(brush, center, rim(kRimRings), {kReach, depth_});
}

}  // namespace tavi
