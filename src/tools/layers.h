#pragma once

/// The layers that keep colliders out of each other's way: a target left enabled must neither shadow a tap nor keep
/// another screen's tool from hovering out. Scene data names them "Taps", "LevelTargets" and "PopupTargets", and the
/// others as below.
namespace tavi {

/// What the finger itself picks in the world: tap areas and draggable sprites.
inline constexpr int kTapLayer = 8;
inline constexpr int kLevelTargetLayer = 9;
inline constexpr int kPopupTargetLayer = 10;
/// "ScreenShot": where a ScreenCaptureRect holds its targets while its camera looks.
inline constexpr int kScreenShotLayer = 11;
/// "SeatCells" and "SeatFriends": the cells of a seat grid, and the friends who walk on them to their seats.
inline constexpr int kSeatCellLayer = 12;
inline constexpr int kSeatFriendLayer = 19;
/// "UI": the item's drawing and drop areas on a decoration screen. Keep every other collider off it.
inline constexpr int kUiLayer = 13;
/// "Hidden": the things of a hidden-object picture, and what lies under its buttons.
inline constexpr int kHiddenLayer = 14;

}  // namespace tavi
