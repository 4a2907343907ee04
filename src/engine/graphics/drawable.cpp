/*
 * Registers the sortable kinds of visual component and the fields they share.
 */
#include "engine/graphics/drawable.h"

#include "engine/scene/describe.h"

namespace tavi {

TAVI_COMPONENT(Sorted, Component) { TAVI_FIELDS(sortingLayer, sortingOrder); }
TAVI_COMPONENT(Drawable, Sorted) { TAVI_FIELDS(color, material); }
TAVI_COMPONENT(SortGroup, Sorted) {}

}  // namespace tavi
