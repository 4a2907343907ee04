/*
 * Describes CanvasGroup, so that scene data can set its alpha and hit.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/describe.h"

namespace tavi {

TAVI_COMPONENT(CanvasGroup, Component) { TAVI_FIELDS(alpha, hit); }

}  // namespace tavi
