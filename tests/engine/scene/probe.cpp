/*
 * Registers the Probe types, so that YAML can set their fields and Send can call their methods by
 * name.
 */
#include "probe.h"

#include "engine/scene/describe.h"

namespace tavi {

TAVI_COMPONENT(Probe, Component) {
  TAVI_FIELDS(speed, mood, tint, other, entries, onTouch);
  TAVI_METHODS(Greet, Later);
  // Both overloads share a name, and the argument given decides between them.
  type.Method<Overload<>(&Self::Poke)>("Poke");
  type.Method<Overload<int>(&Self::Poke)>("Poke");
}

TAVI_COMPONENT(FancyProbe, Probe) { TAVI_FIELDS(fancy); }

Routine Probe::Later() {
  co_await NextFrame();
  Note("Later");
}

}  // namespace tavi
