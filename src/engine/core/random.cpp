/*
 * Draws random numbers from a 64-bit state that Bits steps and scrambles; Random's functions share
 * one stream per world, so a draw by one shifts what the others get next.
 */
#include "engine/core/random.h"

#include <fmt/core.h>

#include "engine/core/world_local.h"

namespace tavi {
namespace {
WorldLocal<RandomStream> stream;
}

// SplitMix64.
std::uint64_t RandomStream::Bits() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

int RandomStream::Range(int low, int high) {
  if (high <= low) return low;
  // Taken in 64 bits, as the span of two ints may not fit in one. Range(-2, 3) counts 5 and gives
  // -2 to 2.
  const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(Bits() % count));
}

float RandomStream::Range(float low, float high) {
  // A float holds 24 bits exactly, so the fraction reaches both 0 and 1.
  constexpr std::uint64_t kMost = (1 << 24) - 1;
  return low + (high - low) * (static_cast<float>(Bits() & kMost) / kMost);
}

void Random::Seed(std::uint64_t seed) { *stream = RandomStream(seed); }
std::uint64_t Random::Bits() { return stream->Bits(); }
int Random::Range(int low, int high) { return stream->Range(low, high); }
float Random::Range(float low, float high) { return stream->Range(low, high); }

std::string Random::Guid() {
  const std::uint64_t high = Bits(), low = Bits();
  // The top 14 bits of low under 0x8000 make the fourth group start with 8, 9, a or b.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xfff,
                     0x8000 | (low >> 50), low & 0xffff'ffff'ffff);
}

}  // namespace tavi
