/*
 * Shows one level's state through its picture, mist and twinkle, and can pulse without end.
 */
#include "pages/map/map_node.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/particle_system.h"
#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"

namespace tavi {

TAVI_COMPONENT(MapNode, Component) { TAVI_FIELDS(place, mist, twinkle, ripples); }

// Skips the first letter and parses the rest, so "L12" gives 12. A name with no number there makes
// std::stoi throw.
int MapNode::Level() const { return std::stoi(node()->name.substr(1)); }

void MapNode::SetLook(SpritePtr look) { Get<SpriteRenderer>()->sprite = std::move(look); }

void MapNode::SetOpen(bool open, float seconds) {
  open_ = open;
  Fade(mist, open ? 0 : 1, seconds);
  if (open) {
    twinkle->Play();
  } else {
    twinkle->Stop();
  }
}

void MapNode::Beckon() {
  ripples->Play();
  Scale(place, 1.05f, 0.8f).SetEase(Ease::InOutSine).SetLoops(kForever, Loop::Yoyo);
}

}  // namespace tavi
