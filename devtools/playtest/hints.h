#pragma once

#include <optional>
#include <vector>

#include "playtest/sight.h"

namespace tavi::playtest {

/// What a hand has shown, in screen points. A tapping hand's two are the same.
struct Hint {
  Vec2 from, to;
  bool drags = false;
  /// A drag along a way of more than two points (Hand::ShowPath) has them all here, from `from` to `to`.
  std::vector<Vec2> path;
};

/// Watches the hands, and remembers what they showed: most of them hide at the first touch.
class Hints {
 public:
  void Notice(const Sight& sight);
  /// After every step, to see where the dragging hands go.
  void Watch();

  /// True while a dragging hand is in sight that has not finished its first stroke.
  bool IsReading() const;
  /// Those that have not been followed since they were shown.
  std::vector<Hint> Open() const;
  void MarkFollowed(const Hint& hint);

 private:
  struct Hand {
    Ref<Node> node;
    bool drags = false;
    bool inSight = false;
    std::optional<Hint> hint;
    bool followed = false;

    Vec2 position, strokeStart;
    int strokeSteps = 0;
    int stepsInSight = 0;

    void Show(const Hint& shown);
    void Track();
  };

  Hand& HandOf(Ref<Node> node, bool drags);

  std::vector<Hand> hands_;
};

}  // namespace tavi::playtest
