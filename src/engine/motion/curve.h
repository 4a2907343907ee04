#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/math.h"

namespace tavi {

class Data;
class Node;

/// A smooth authored line that never overshoots its keys and holds its first and last values outside them.
class Curve {
 public:
  /// The straight line from (0, 0) to (1, 1).
  Curve() : Curve({0, 1}) {}
  /// Values spread evenly from time 0 to time 1.
  Curve(std::initializer_list<float> values);
  /// (time, value) in order of time; at least one.
  static Curve Through(std::vector<Vec2> keys);

  float At(float time) const;

 private:
  float SlopeAt(std::size_t key) const;

  std::vector<Vec2> keys_;
};

/// One value, `[values spread evenly]` or `{time: value, …}`.
void Read(const Data& data, Curve& curve, const Node& origin);

}  // namespace tavi
