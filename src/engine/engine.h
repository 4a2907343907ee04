#pragma once

#include "engine/host/platform.h"
#include "engine/scene/world.h"

namespace tavi {

/// A running world and the systems that move it.
class Engine {
 public:
  /// The platform must outlive the engine.
  explicit Engine(Platform& platform) : platform_(platform) {}

  /// Opens the platform's assets. When they are missing or damaged it logs an error and returns false.
  bool MountAssets();

  /// Advances the game by one fixed step.
  void Step();

 private:
  /// Gets the scene ready to be drawn.
  void Settle();

  Platform::InUse platform_;
  World world_;
};

}  // namespace tavi
