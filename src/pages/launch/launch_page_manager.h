#pragma once

#include "engine/scene/node.h"

namespace tavi {

/// Prepares the run, and opens the home page behind the studio's animation.
class LaunchPageManager final : public Component {
 public:
  /// The volume of the background music for the whole run.
  float bgVolume = 1;

 private:
  void Begin() override { Start(Launch()); }
  Routine Launch();
};

}  // namespace tavi
