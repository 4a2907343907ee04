#pragma once

#include "engine/scene/node.h"

namespace tavi {

/// What the home and map buttons do.
class CommUIButtonController final : public Component {
 public:
  void OnClickHomeButton();
  /// Asks first.
  void OnClickMapButton();
};

}  // namespace tavi
