#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/texture.h"

namespace tavi {

/// A texture that glyphs are shelved in as they are first needed.
class GlyphPage final : public Texture {
 public:
  static constexpr int kSide = 1024;

  GlyphPage() : Texture(Vec2(kSide)) {}

  /// The picture's texture coordinates; nothing when there is no room.
  std::optional<Rect> Place(const Pixels& picture);
  GpuTexture& Stored() const override;

 private:
  struct Patch {
    int x, y;
    Pixels pixels;
  };

  int penX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  mutable std::vector<Patch> unsent_;
};

}  // namespace tavi
