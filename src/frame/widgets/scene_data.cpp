/*
 * Describes the fields of two components that only carry data.
 */
#include "frame/widgets/scene_data.h"

#include "engine/scene/describe.h"

namespace tavi {

TAVI_COMPONENT(GetIsOn, Component) { TAVI_FIELDS(isOn); }
TAVI_COMPONENT(HiddenContent, Component) { TAVI_FIELDS(hiddenContent); }

}  // namespace tavi
