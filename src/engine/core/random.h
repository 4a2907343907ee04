#pragma once

#include <cstdint>
#include <string>

namespace tavi {

/// The same seed gives the same numbers on every machine.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 0) : state_(seed) {}

  std::uint64_t Bits();
  /// From `low` up to but not including `high`; `low` when that leaves nothing.
  int Range(int low, int high);
  /// Both ends included.
  float Range(float low, float high);

 private:
  std::uint64_t state_;
};

/// The game's own stream.
namespace Random {

void Seed(std::uint64_t seed);
std::uint64_t Bits();
int Range(int low, int high);
float Range(float low, float high);
/// In the standard form of 36 characters.
std::string Guid();

}  // namespace Random
}  // namespace tavi
