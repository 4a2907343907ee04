#pragma once

#include "engine/scene/node.h"

namespace tavi {

class Toggle;

/// The map's buttons, which drop in from above the screen.
class MapUIController final : public Component {
 public:
  /// The scene parks them, so there is nothing to set up.
  void Init() {}
  Routine ShowUI();

  Ref<Toggle> btnSound;  ///< On means that the sound is off.
  Ref<Node> btnHome;

 private:
  void OnAudioChange(bool isOn);
};

}  // namespace tavi
