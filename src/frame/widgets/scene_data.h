#pragma once

#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/node.h"

/// What a scene can attach to a node for other components to read.
namespace tavi {

using SceneObjectEvent = Event<Ref<Node>>;
using SceneObjectPairEvent = Event<Ref<Node>, Ref<Node>>;

class GetIsOn final : public Component {
 public:
  bool isOn = false;
};

/// The items that the hidden-object bar counts for this target.
class HiddenContent final : public Component {
 public:
  std::vector<Ref<Node>> hiddenContent;
};

}  // namespace tavi
