/*
 * Keeps pictures on the GPU within a byte budget and loads them from baked files when needed.
 * Every texture is listed on one shelf and notes the picture it was last used in. Before each
 * picture NextPicture loads at most one; during drawing AtHand may offer another copy in place of
 * one not yet loaded, and Stored loads what must be there. MakeRoom unloads those hidden longest.
 */
#include "engine/graphics/baked_texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/assets/packed_image.h"
#include "engine/core/log.h"
#include "engine/core/world_local.h"
#include "engine/graphics/backend.h"

namespace tavi {
namespace {

// How many pictures a texture must have been hidden for to make room: for one that is being drawn, and for one that may
// be soon. The second outlasts a popup's opening, so that its textures do not push each other out.
constexpr int kHiddenBriefly = 1, kHiddenLong = 120;

struct Shelf {
  std::vector<std::weak_ptr<BakedTexture>> textures;  // Oldest first.
  std::int64_t picture = 0;
};
WorldLocal<Shelf> shelf;

// Unpacks one band at a time, so the whole picture is never held unpacked here. The buffer is
// remade only when the row count changes, as for a shorter last band.
std::unique_ptr<GpuTexture> Upload(const PackedImage& image, Gpu& gpu) {
  std::unique_ptr<GpuTexture> stored = gpu.MakeTexture(image.width, image.height, nullptr);
  Pixels rows;
  for (int band = 0; band < std::ssize(image.bands); ++band) {
    if (rows.height != image.RowsOf(band)) rows = {image.width, image.RowsOf(band)};
    image.Unpack(band, std::as_writable_bytes(std::span(rows.data)));
    stored->Write(0, band * PackedImage::kBandRows, rows);
  }
  return stored;
}

}  // namespace

BakedTexture::BakedTexture(const Manifest::Image& image)
    : Texture(image.size, image.density, image.opaque),
      file_(image.file),
      halfFile_(image.halfFile),
      source_(image.source) {}

std::shared_ptr<BakedTexture> BakedTexture::Make(std::string_view name, const Manifest::Image& image) {
  const std::shared_ptr<BakedTexture> texture(new BakedTexture(image));
  texture->name = name;
  // The shelf's weak pointers keep nothing alive, so dead entries are dropped here.
  std::erase_if(shelf->textures, [](const auto& other) { return other.expired(); });
  shelf->textures.push_back(texture);
  return texture;
}

void BakedTexture::NextPicture() {
  ++shelf->picture;
  // The count has just gone up, so a texture drawn last time is already 1 behind; the + 1 allows
  // for that.
  if (!LoadMissed() && !LoadAhead()) MakeRoom(0, kHiddenBriefly + 1);  // Mipmaps may have been added.
}

bool BakedTexture::LoadMissed() {
  for (const auto& entry : shelf->textures) {
    const auto texture = entry.lock();
    if (!texture || texture->IsLoaded() || texture->missedIn_ == kNever) continue;
    // The mark is cleared either way; one older than the last picture is stale and loads nothing.
    if (std::exchange(texture->missedIn_, kNever) != shelf->picture - 1) continue;
    texture->Stored();
    return true;
  }
  return false;
}

bool BakedTexture::LoadAhead() {
  for (const auto& entry : shelf->textures) {
    const auto texture = entry.lock();
    if (!texture || texture->lastUse_ != kNever) continue;
    texture->lastUse_ = shelf->picture;  // Without room now, it waits until it is drawn.
    if (!MakeRoom(texture->ByteCount(), kHiddenLong)) continue;
    texture->Stored();
    return true;
  }
  return false;
}

// Loads at once when needed, even over the budget, since MakeRoom's answer is ignored. The
// reference lasts only until a later MakeRoom unloads the texture.
GpuTexture& BakedTexture::Stored() const {
  lastUse_ = shelf->picture;
  if (!stored_) {
    MakeRoom(ByteCount(), kHiddenBriefly);
    stored_ = Load();
  }
  return *stored_;
}

const Texture& BakedTexture::Halved() const {
  if (halfFile_.empty()) return *this;
  if (!half_) {
    // The same size at half the density, made once and kept alive by this texture.
    half_ = Make(
        name, {.file = halfFile_, .size = Size(), .density = Density() / 2, .opaque = IsOpaque(), .source = source_});
  }
  half_->wrap = wrap;
  return *half_;
}

// Gives the copy asked for if it is loaded, or else the other one, and marks the missing one for
// LoadMissed. With neither loaded it gives the half.
const Texture& BakedTexture::AtHand(bool halved) const {
  if (halfFile_.empty() || (!halved && IsLoaded())) return *this;
  const Texture& half = Halved();
  if (!halved) {
    missedIn_ = shelf->picture;
  } else if (IsLoaded() && !half.IsLoaded()) {
    half_->missedIn_ = shelf->picture;
    return *this;
  }
  return half;
}

// The count starts as the request and grows by all that is loaded. With 4 MiB wanted and 38 loaded
// it is 42; dropping the longest hidden one, of 3, gives 39, which is within 40, so the rest stay.
bool BakedTexture::MakeRoom(std::size_t bytes, int hiddenFor) {
  std::vector<std::shared_ptr<BakedTexture>> hidden;
  for (const auto& entry : shelf->textures) {
    const auto texture = entry.lock();
    if (!texture || !texture->IsLoaded()) continue;
    bytes += texture->ByteCount();
    if (shelf->picture - texture->lastUse_ > hiddenFor) hidden.push_back(texture);
  }
  std::ranges::sort(hidden, {}, &BakedTexture::lastUse_);
  for (const auto& texture : hidden) {
    if (bytes <= kBudget) break;
    bytes -= texture->ByteCount();
    texture->stored_.reset();
  }
  return bytes <= kBudget;
}

std::size_t BakedTexture::ByteCount() const {
  // Before loading this is an estimate from the pixel count; afterwards the GPU texture tells its
  // own size.
  return stored_ ? stored_->ByteCount() : static_cast<std::size_t>(StoredPixelCount()) * sizeof(Rgba);
}

std::unique_ptr<GpuTexture> BakedTexture::Load() const {
  Gpu& gpu = GraphicsBackend::Current().GetGpu();
  try {
    if (const std::optional<std::string> bytes = Assets::ReadFile(file_, Assets::Described("picture", name, source_))) {
      return Upload(PackedImage::Decode(*bytes), gpu);
    }
  } catch (const std::runtime_error& fault) {
    Log::Error(fmt::format("{} is damaged: its baked file {} {}", Assets::Described("picture", name, source_), file_,
                           fault.what()));
  }
  // A failed read or a damaged file still yields a texture, so that Stored has one to return and
  // does not try again at every draw.
  constexpr Rgba kNothing;
  return gpu.MakeTexture(1, 1, &kNothing);
}

}  // namespace tavi
