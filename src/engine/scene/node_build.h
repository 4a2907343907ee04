#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/data.h"
#include "engine/scene/node.h"

namespace tavi {

/// A node in the loader's hands, as shorthands and components' Prepare methods see it. It is still asleep.
struct NodeBuild {
  Node& node;
  /// True under a canvas, where lengths are design pixels and not world units.
  bool onCanvas = false;
  /// Where its picture or mark was drawn, in design pixels. Unless it is given a position, the node goes there.
  std::optional<Vec2> drawnAt;
  /// The box and, for a polygon or a line, the corners of that picture or mark, in the node's own units.
  std::optional<Rect> area;
  std::vector<Vec2> outline;

  /// The node's units for one design pixel.
  float Unit() const { return onCanvas ? 1 : 1 / kPixelsPerUnit; }
  /// Records the node's picture, and on a canvas makes it the node's rectangle. `box` is in design pixels from the
  /// pivot. The first place recorded holds, so `at` wins over a picture's own.
  void SetPicture(Vec2 position, const Rect& box);
};

/// A node key that stands for components or children, like `sprite: level1/bath#soap`. It runs before the node's
/// components are added; one that the data names too is then not added twice.
using Shorthand = void (*)(NodeBuild& build, const Data& value);
/// `const bool kRegistered = RegisterShorthand("sprite", &BuildSprite);`
bool RegisterShorthand(std::string_view key, Shorthand shorthand);

}  // namespace tavi
