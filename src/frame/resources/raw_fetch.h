#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/texture.h"
#include "engine/scene/routine.h"

namespace tavi {

/// The raw folder's address. It holds pictures and sprite sheets as ordinary files, which are decoded when asked for.
inline const std::string rawAssetPath = "raw:/";

/// A request for a file by its address; await it. Only the raw folder answers: the game uses no network.
class RawFetch final : public Wait {
 public:
  explicit RawFetch(std::string address);

  bool Failed() const { return !bytes_; }
  std::string Error() const { return "cannot fetch " + address_; }
  /// Empty after a failure.
  std::string_view Bytes() const { return bytes_ ? *bytes_ : std::string_view(); }
  /// Named after its path in the folder. Null after a failure, or when the file is no picture.
  TexturePtr DecodeTexture() const;

  Status Poll() override { return ReadyIf(Time::StepIndex() > askedAt_); }

 private:
  std::string address_;
  std::optional<std::string> bytes_;
  std::int64_t askedAt_ = Time::StepIndex();
};

}  // namespace tavi
