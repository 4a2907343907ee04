/*
 * Reads PNG and JPEG and writes both, keeping no state between calls.
 */
#pragma once

#include "engine/graphics/backend.h"

namespace tavi {

class SdlImageCodec final : public ImageCodec {
 public:
  std::optional<Pixels> Decode(std::string_view bytes) override;
  std::string EncodePng(const Pixels& pixels) override;
  std::string EncodeJpeg(const Pixels& pixels, int quality) override;
};

}  // namespace tavi
