#pragma once

#include <string>

#include "engine/assets/rig_data.h"
#include "engine/scene/event.h"
#include "engine/scene/node.h"

namespace tavi::Bone2D {

struct EventData {
  std::string eventName;
  std::string stringParam;
  int intParam = 0;
  float floatParam = 0;
  std::string sound;
};

/// Passes on the events of the rig on its node. Their text is "eventName$stringParam$sound".
class AnimEvent final : public Component {
 public:
  Event<EventData> onFrameEvent;

 protected:
  void Created() override;

 private:
  void OnAnimEvent(const RigData::Event& event);
};

}  // namespace tavi::Bone2D
