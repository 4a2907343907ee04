/*
 * Describes the value store to the engine and empties it; the two maps are not described, yet
 * ResetData clears them too.
 */
#include "tools/drag/handle_target.h"

#include "engine/scene/describe.h"

namespace tavi {

TAVI_COMPONENT(HandleTarget, Component) {
  TAVI_FIELDS(userData, userInteger, userFloat, userBool);
  TAVI_METHODS(ResetData);
}

void HandleTarget::ResetData() {
  userData.clear();
  userInteger = 0;
  userFloat = 0;
  userBool = false;
  floatDic.clear();
  stringDic.clear();
}

}  // namespace tavi
