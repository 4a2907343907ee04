#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavi {

/// A baked picture: premultiplied RGBA bytes, bottom row first, in bands that unpack one at a time.
///
/// The packing loses nothing and suits flat colours and gentle gradients. It unpacks several times faster than a PNG,
/// which is what lets a picture be dropped while it is hidden and fetched again between two frames.
struct PackedImage {
  static constexpr int kBandRows = 32;
  static constexpr int kLongestSide = 8192;

  static PackedImage Pack(int width, int height, std::span<const std::byte> rgba);
  std::string Encode() const;
  /// Throws std::runtime_error on damaged bytes.
  static PackedImage Decode(std::string_view bytes);

  int RowsOf(int band) const;
  /// Fills `rgba`, which has the size of that band. Throws std::runtime_error when the band is damaged.
  void Unpack(int band, std::span<std::byte> rgba) const;

  int width = 0, height = 0;
  std::vector<std::string> bands;
  void Fields(auto& io) { io(width, height, bands); }
};

}  // namespace tavi
