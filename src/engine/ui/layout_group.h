#pragma once

#include <vector>

#include "engine/scene/record.h"
#include "engine/ui/layout.h"

namespace tavi {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;

  friend bool operator==(const Padding&, const Padding&) = default;
  TAVI_RECORD(left, right, top, bottom);
};

/// Lines its active children up, each at its own size, and anchors them at its pivot. It does so only when the
/// children, their sizes or its own rectangle change, so in between they can be moved about freely.
class LayoutGroup : public LayoutRule, public Measurable {
 public:
  float spacing = 0;
  Padding padding;
  Alignment alignment;

  Vec2 PreferredSize() const override;

 protected:
  /// `axis` is 0 for a row and 1 for a column.
  LayoutGroup(int axis, Alignment defaultAlignment) : alignment(defaultAlignment), axis_(axis) {}
  bool Apply() override;

 private:
  struct Settings {
    Rect rect;
    float spacing = 0;
    Padding padding;
    Alignment alignment = Alignment::Center;
    friend bool operator==(const Settings&, const Settings&) = default;
  };
  struct Item {
    Ref<Node> node;
    Rect rect;
  };

  Settings PresentSettings() const { return {node()->LocalRect(), spacing, padding, alignment}; }
  bool IsArranged() const;
  Vec2 LineSize() const;
  void Arrange();

  int axis_;
  Settings arrangedWith_;
  std::vector<Item> arranged_;
};

/// From left to right.
class HorizontalLayoutGroup : public LayoutGroup {
 public:
  HorizontalLayoutGroup() : LayoutGroup(0, Alignment::Left) {}
};

/// From top to bottom.
class VerticalLayoutGroup : public LayoutGroup {
 public:
  VerticalLayoutGroup() : LayoutGroup(1, Alignment::Top) {}
};

}  // namespace tavi
