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
};

}  // namespace
}  // namespace tavi
