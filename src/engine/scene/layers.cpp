/*
 * Keeps one name per layer in a fixed table, where layer 0 starts as "Default", and looks layers
 * up by name.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <array>
#include <string>

namespace tavi {
namespace {

std::array<std::string, kLayerCount>& Names() {
  static std::array<std::string, kLayerCount> names{"Default"};
  return names;
}

}  // namespace

int NameLayer(int layer, std::string_view name) {
  Names().at(layer) = name;
  return layer;
}

std::optional<int> FindLayer(std::string_view name) {
  const auto found = std::ranges::find(Names(), name);
  // Layers not yet named hold an empty string, so an empty name would match the first of them.
  if (name.empty() || found == Names().end()) return std::nullopt;
  return static_cast<int>(found - Names().begin());
}

}  // namespace tavi
