#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavi {

inline constexpr int kLayerCount = 32;

/// A set of layers, which cameras, collider queries and touches are limited to.
struct LayerMask {
  std::uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  static constexpr LayerMask Only(int layer) { return {1u << layer}; }
  constexpr bool Has(int layer) const { return (bits >> layer & 1) != 0; }
  friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return {a.bits | b.bits}; }
  friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

/// Gives a layer the name that scene data knows it by: `const int kTapLayer = NameLayer(8, "Taps");`.
/// Layer 0 is "Default".
int NameLayer(int layer, std::string_view name);
std::optional<int> FindLayer(std::string_view name);

}  // namespace tavi
