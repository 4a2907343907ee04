/*
 * Tells whether the pointer counts as over the UI, by flag or by canvas.
 */
#include "frame/util/input_util.h"

#include "engine/ui/pointer.h"

namespace tavi {

bool InputUtil::CheckMouseOnUI() { return *isOnUI || CheckMouseOnCanvas(); }

bool InputUtil::CheckMouseOnCanvas() { return Pointer::IsOverUi(); }

}  // namespace tavi
