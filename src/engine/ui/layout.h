#pragma once

#include "engine/scene/node.h"

namespace tavi {

/// Where something sits in a larger rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The alignment as fractions of the rectangle, from its bottom-left corner.
Vec2 Fractions(Alignment alignment);

/// A component with an idea of how large its node should be.
class Measurable {
 public:
  virtual Vec2 PreferredSize() const = 0;

 protected:
  ~Measurable() = default;
};

/// A component that takes part in the layout pass at the end of each step, for as long as it is enabled.
class LayoutRule : public Component {
 public:
  /// Applies all rules until none changes anything. Code that needs the result before the step ends may call it too.
  static void ApplyAll();

 protected:
  /// Tells whether it changed anything. It runs every step, so it must be cheap when there is nothing to do.
  virtual bool Apply() { return false; }

  /// A subclass that overrides this must call it.
  void Enabled() override;
};

}  // namespace tavi
