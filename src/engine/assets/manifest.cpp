/*
 * Stores the manifest as an archive headed by kFormat, which must change with the Fields lists, or
 * stale bytes would be misread.
 */
#include "engine/assets/manifest.h"

#include "engine/assets/archive.h"

namespace tavi {
namespace {
constexpr std::string_view kFormat = "tavi manifest 2";
}

std::string Manifest::Encode() const { return archive::Encode(kFormat, *this); }

Manifest Manifest::Decode(std::string_view bytes) { return archive::Decode<Manifest>(kFormat, bytes); }

}  // namespace tavi
