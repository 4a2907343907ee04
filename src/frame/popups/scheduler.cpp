/*
 * Registers the scheduler as a component type with no described fields.
 */
#include "frame/popups/scheduler.h"

#include "engine/scene/describe.h"

namespace tavi {

TAVI_COMPONENT(Scheduler, Component) {}

}  // namespace tavi
