#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/pixels.h"

namespace tavi {

class Data;
class GpuTexture;
class Node;
class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture to draw with, measured in design pixels. Having one costs nothing until it is loaded or drawn; from then
/// on its pixels are on the GPU alone, and they go with its last user at the latest.
class Texture {
 public:
  enum class Wrap { Clamp, Repeat };
  static constexpr int kLongestSide = 4096;

  /// The baked texture of that name, shared by all who ask for it; null when there is none.
  static TexturePtr Find(std::string_view name);
  /// From the bytes of a PNG or a JPEG; null when they are neither, or too large.
  static TexturePtr Decode(std::string_view bytes);
  static TexturePtr FromPixels(Pixels pixels);

  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  virtual ~Texture();

  Vec2 Size() const { return size_; }
  int Width() const { return static_cast<int>(size_.x + 0.5f); }
  int Height() const { return static_cast<int>(size_.y + 0.5f); }

  /// One pixel for each design pixel. What lies outside the texture reads as transparent.
  Pixels ReadPixels(const Rect& area) const;
  Pixels ReadPixels() const { return ReadPixels(Rect::Between({}, size_)); }

  std::string name;
  Wrap wrap = Wrap::Clamp;

  // The renderer's side.

  bool IsLoaded() const { return stored_ != nullptr; }
  /// Loads it now if need be.
  virtual GpuTexture& Stored() const;
  /// Its copy at half the density, where it has one, and otherwise itself.
  virtual const Texture& Halved() const { return *this; }
  /// As the above or itself, but for a picture that must not be late: while the copy that is asked for is not loaded,
  /// the other one stands in for it.
  virtual const Texture& AtHand(bool /*halved*/) const { return *this; }
  bool IsOpaque() const { return opaque_; }
  float Density() const { return density_; }
  float StoredPixelCount() const { return size_.x * size_.y * density_ * density_; }

 protected:
  explicit Texture(Vec2 size, float density = 1, bool opaque = false);

  mutable std::unique_ptr<GpuTexture> stored_;

 private:
  Vec2 size_;
  float density_;
  bool opaque_;
  mutable Pixels waiting_;
};

/// A texture's name, or `~`.
void Read(const Data& data, TexturePtr& value, const Node& origin);

}  // namespace tavi
