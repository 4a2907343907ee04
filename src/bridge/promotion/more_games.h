#pragma once

#include <string>

#include "engine/scene/node.h"

namespace tavi {

/// On a Button: opens the page of the studio's other games.
class MoreGameButton final : public Component {
 public:
  void OnClick();

  std::string androidUrl;
  /// Slides in by the UIEffect beside it, after `showDelay` seconds.
  bool autoShow = false;
  float showDelay = 0;

 private:
  void Begin() override;
};

/// On a world sprite with a collider: bounces when it is tapped.
class MoreGameAnim final : public Component {
 public:
  float changeScale = 0.07f;
  float during = 0.4f;

 private:
  void Tick() override;
  bool IsUnderPointer() const;
  void Bounce();

  float _baseScale = 0;
};

/// The button for a more-games page of the device side's own. As none has one, it removes itself.
class BridgeMoreGameButton final : public Component {
 private:
  void Begin() override { Destroy(node()); }
};

}  // namespace tavi
