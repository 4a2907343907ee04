/*
 * Packs pixels without loss into bands of rows, each a string of one-byte codes, some followed by
 * raw pixels. For each stretch PackBand takes the longer of a repeat and a copy of the row before,
 * else a small change of colour, else the raw pixel. Unpack must keep `last` equal to the pixel
 * just written, because repeats and nudges are measured from it. A band starts with `last` at 0
 * and copies no row of another band, so each can be unpacked alone.
 */
#include "engine/assets/packed_image.h"

#include <algorithm>
#include <array>
#include <bit>

#include "engine/assets/archive.h"

namespace tavi {
namespace {

constexpr std::string_view kFormat = "tavi image 1\n";

using Pixel = std::uint32_t;
using Channels = std::array<std::uint8_t, 4>;
constexpr std::size_t kPixelSize = sizeof(Pixel);

/// The top two bits of a code. The other six are a number of pixels less one, or a nudge's three small differences.
enum Code : std::uint8_t { kRepeat = 0x00, kCopyBelow = 0x40, kSpell = 0x80, kNudge = 0xc0 };
constexpr std::uint8_t kCodeBits = 0xc0;
constexpr std::size_t kLongestRun = 64;

Pixel Load(const std::byte* pixels, std::size_t index) {
  Pixel pixel = 0;
  std::memcpy(&pixel, pixels + index * kPixelSize, kPixelSize);
  return pixel;
}

/// What each nudge adds to a pixel taken as one number: -2 to 1 for red, green and blue.
constexpr std::array<Pixel, 64> kNudges = [] {
  std::array<Pixel, 64> nudges{};
  for (std::size_t bits = 0; bits < nudges.size(); ++bits) {
    const auto field = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift & 3); };
    // Subtracting whole numbers may borrow from the next channel, but Unpack's addition wraps in
    // the same way and undoes it. Bits 45, or 10 11 01, leave red alone, add 1 to green and take 1
    // from blue.
    nudges[bits] =
        std::bit_cast<Pixel>(Channels{field(4), field(2), field(0), 0}) - std::bit_cast<Pixel>(Channels{2, 2, 2, 0});
  }
  return nudges;
}();

std::string PackBand(std::span<const std::byte> rgba, std::size_t width) {
  const std::size_t count = rgba.size() / kPixelSize;
  const auto at = [&](std::size_t index) { return Load(rgba.data(), index); };
  std::string codes;
  std::size_t spelling = 0, spelled = 0;  // The last kSpell code and its pixels, while more can join it.

  for (std::size_t next = 0; next < count;) {
    const Pixel last = next > 0 ? at(next - 1) : 0;
    const std::size_t most = std::min(kLongestRun, count - next);
    // A copy needs a full row before it in the band and is at most one row long, so its source and
    // target never overlap.
    std::size_t repeats = 0, copies = 0;
    while (repeats < most && at(next + repeats) == last) ++repeats;
    while (next >= width && copies < std::min(most, width) && at(next + copies) == at(next + copies - width)) ++copies;

    // A tie goes to the repeat. Setting `spelled` to 0 ends the raw stretch, so the next raw pixel
    // starts a new code.
    if (const std::size_t run = std::max(repeats, copies); run > 0) {
      codes += static_cast<char>((run == repeats ? kRepeat : kCopyBelow) | (run - 1));
      next += run;
      spelled = 0;
    } else if (const auto nudge = std::ranges::find(kNudges, at(next) - last); nudge != kNudges.end()) {
      codes += static_cast<char>(kNudge | (nudge - kNudges.begin()));
      ++next;
      spelled = 0;
    } else {
      // The code byte is put down once and rewritten as pixels join: after three it holds kSpell |
      // 2. The 65th raw pixel in a row opens another code. `spelling` is an index because `codes`
      // may move as it grows.
      if (spelled % kLongestRun == 0) {
        spelling = codes.size();
        codes += '\0';
      }
      codes[spelling] = static_cast<char>(kSpell | spelled++ % kLongestRun);
      codes.append(reinterpret_cast<const char*>(&rgba[next++ * kPixelSize]), kPixelSize);
    }
  }
  return codes;
}

void Expect(bool sound) {
  if (!sound) throw std::runtime_error("its pixels do not add up");
}

// Rounds up, so rows left over get a shorter band of their own.
int BandCount(int height) { return (height + PackedImage::kBandRows - 1) / PackedImage::kBandRows; }

}  // namespace

// `rgba` must hold at least four bytes for each of width * height pixels, since the spans are cut
// without a check.
PackedImage PackedImage::Pack(int width, int height, std::span<const std::byte> rgba) {
  PackedImage image{width, height};
  for (int band = 0; band < BandCount(height); ++band) {
    const std::size_t size = kPixelSize * width * image.RowsOf(band);
    image.bands.push_back(PackBand(rgba.first(size), width));
    rgba = rgba.subspan(size);
  }
  return image;
}

std::string PackedImage::Encode() const { return archive::Encode(kFormat, *this); }

PackedImage PackedImage::Decode(std::string_view bytes) {
  auto image = archive::Decode<PackedImage>(kFormat, bytes);
  // A matching checksum says nothing about the sizes, and the count and length of the bands are
  // worked out from them.
  Expect(std::min(image.width, image.height) > 0 && std::max(image.width, image.height) <= kLongestSide);
  Expect(std::ssize(image.bands) == BandCount(image.height));
  return image;
}

int PackedImage::RowsOf(int band) const { return std::min(kBandRows, height - band * kBandRows); }

// `rgba` must be just as large as the band's rows, since its size decides when to stop.
void PackedImage::Unpack(int band, std::span<std::byte> rgba) const {
  std::string_view codes = bands.at(band);
  const std::size_t rowSize = kPixelSize * width;
  Pixel last = 0;
  for (std::size_t done = 0; done < rgba.size();) {
    Expect(!codes.empty());
    const auto code = static_cast<std::uint8_t>(codes.front() & kCodeBits);
    const std::size_t number = codes.front() & (kLongestRun - 1);
    codes.remove_prefix(1);
    const std::size_t size = code == kNudge ? kPixelSize : (number + 1) * kPixelSize;
    Expect(size <= rgba.size() - done);
    std::byte* const out = rgba.data() + done;

    if (code == kNudge) {
      last += kNudges[number];
      std::memcpy(out, &last, kPixelSize);
    } else if (code == kRepeat) {
      for (std::size_t offset = 0; offset < size; offset += kPixelSize) std::memcpy(out + offset, &last, kPixelSize);
    } else if (code == kCopyBelow) {
      Expect(done >= rowSize && size <= rowSize);
      // `number` is the length less one, and so also the index of the last pixel: with 4, five
      // pixels are copied and `last` becomes the one at index 4.
      last = Load(out - rowSize, number);
      std::memcpy(out, out - rowSize, size);
    } else {
      Expect(size <= codes.size());
      std::memcpy(out, codes.data(), size);
      last = Load(out, number);
      codes.remove_prefix(size);
    }
    done += size;
  }
}

}  // namespace tavi
