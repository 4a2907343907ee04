/*
 * Splits the text of each event from the Animator on its node into named parts, and raises them
 * with the event's numbers as one EventData.
 */
#include "frame/Bone2D/anim_event.h"

#include <sstream>

#include "engine/motion/animator.h"
#include "engine/scene/describe.h"

namespace tavi::Bone2D {

TAVI_COMPONENT(AnimEvent, Component) { TAVI_FIELDS(onFrameEvent); }

void AnimEvent::Created() { Get<Animator>()->onEvent.Add(this, &AnimEvent::OnAnimEvent); }

void AnimEvent::OnAnimEvent(const RigData::Event& event) {
  EventData data{.intParam = event.integer, .floatParam = event.real};
  std::istringstream text(event.text);
  // The list's order is the order of the parts. Missing parts stay empty: "hit" fills eventName
  // alone, and "hit$$clang" leaves stringParam empty.
  for (std::string* field : {&data.eventName, &data.stringParam, &data.sound}) std::getline(text, *field, '$');
  onFrameEvent.Raise(data);
}

}  // namespace tavi::Bone2D
