#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "bake/sound/mastering.h"

namespace tavi::bake {

/// Reads WAV, FLAC or Ogg as one channel. Throws std::runtime_error.
Signal ReadMono(const std::filesystem::path& file);

/// Ogg Vorbis. Equal sounds give equal bytes.
std::string EncodeOgg(const Channels& channels);

/// The length of what `EncodeOgg` made, found without decoding it.
float SecondsOfOgg(std::string_view bytes);

}  // namespace tavi::bake
