#include "frame/pages/block_layer.h"

#include "engine/core/world_local.h"
#include "engine/motion/tween.h"
#include "engine/scene/describe.h"
#include "engine/scene/loader.h"

namespace tavi {
namespace {
WorldLocal<std::vector<Ref<BlockLayer>>> blocks;
}

TAVI_COMPONENT(BlockLayer, Component) {}

void BlockLayer::Created() {
  // Blockers that were left to a scene switch have died with their scene.
  std::erase(*blocks, Ref<BlockLayer>());
  blocks->emplace_back(this);
}

void BlockLayer::Show(std::string_view name) { Instantiate(name); }

void BlockLayer::Remove(float delay) {
  if (blocks->empty()) return;
  Destroy(blocks->back(), delay);
  blocks->pop_back();
}

void BlockLayer::ShowFor(float seconds) {
  Show();
  Remove(seconds);
}

void BlockLayer::ShowDuring(const Tween& tween, Owner owner) {
  Show();
  tween.OnSettled(owner, [] { Remove(); });
}

}  // namespace tavi
