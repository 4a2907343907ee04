/*
 * Names the collider layers during static initialisation. The array exists only to make the
 * NameLayer calls run then, and nothing reads its values.
 */
#include "tools/layers.h"

#include "engine/scene/layers.h"

namespace tavi {
namespace {

[[maybe_unused]] const int kNamed[] = {
    NameLayer(kTapLayer, "Taps"),
    NameLayer(kLevelTargetLayer, "LevelTargets"),
    NameLayer(kPopupTargetLayer, "PopupTargets"),
    NameLayer(kScreenShotLayer, "ScreenShot"),
    NameLayer(kSeatCellLayer, "SeatCells"),
    NameLayer(kSeatFriendLayer, "SeatFriends"),
    NameLayer(kUiLayer, "UI"),
    NameLayer(kHiddenLayer, "Hidden"),
};

}  // namespace
}  // namespace tavi
