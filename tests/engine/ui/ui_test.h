#pragma once

#include "support/game_test.h"

namespace tavi {

class UiTest : public GameTest {
 protected:
  /// Puts a YAML list of nodes on a new canvas, and lets them settle.
  void Show(const std::string& children) {
    Make("name: Canvas\nCanvas: {}\nchildren:\n" + children);
    Step();
  }

  /// The screen point of a place on the canvas.
  static Vec2 At(float x, float y) { return {x + kScreenWidth / 2, y + kScreenHeight / 2}; }
};

}  // namespace tavi
