#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/manifest.h"
#include "engine/graphics/texture.h"

namespace tavi {

/// A texture with a file behind it, so that its pixels can leave the GPU and come back. A level holds far more pictures
/// than it shows at once: together they keep to a budget, and those hidden longest make room for the others.
class BakedTexture final : public Texture {
 public:
  /// In bytes. It is exceeded only when one picture of the screen needs more.
  static constexpr std::size_t kBudget = 40 << 20;

  static std::shared_ptr<BakedTexture> Make(std::string_view name, const Manifest::Image& image);
  /// Call it before each picture of the screen. It loads one texture: one that the last picture had to do without,
  /// or else one that is held but has not been drawn yet.
  static void NextPicture();

  GpuTexture& Stored() const override;
  const Texture& Halved() const override;
  const Texture& AtHand(bool halved) const override;

 private:
  explicit BakedTexture(const Manifest::Image& image);

  static bool LoadMissed();
  static bool LoadAhead();
  /// Unloads what has been hidden for more than that many pictures. False when it is not enough.
  static bool MakeRoom(std::size_t bytes, int hiddenFor);
  std::size_t ByteCount() const;
  std::unique_ptr<GpuTexture> Load() const;

  static constexpr std::int64_t kNever = -1;

  std::string file_, halfFile_, source_;
  mutable std::shared_ptr<BakedTexture> half_;
  mutable std::int64_t lastUse_ = kNever;   // The number of a picture.
  mutable std::int64_t missedIn_ = kNever;  // The last picture in which the other copy stood in for it.
};

}  // namespace tavi
