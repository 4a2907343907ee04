#pragma once

#include "engine/scene/world.h"

namespace tavi {

/// A running world and the systems that move it.
class Engine {
 public:
  /// Advances the game by one fixed step.
  void Step();

 private:
  World world_;
};

}  // namespace tavi
