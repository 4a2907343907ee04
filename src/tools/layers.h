#pragma once

/// The layers that keep colliders out of each other's way: a target left enabled must neither shadow a tap nor keep
/// another screen's tool from hovering out. Scene data names them "Taps", "LevelTargets", "PopupTargets", "UI" and
/// "Hidden".
namespace tavi {

/// What the finger itself picks in the world: tap areas and draggable sprites.
inline constexpr int kTapLayer = 8;
inline constexpr int kLevelTargetLayer = 9;
inline constexpr int kPopupTargetLayer = 10;
/// "ScreenShot": where a ScreenCaptureRect holds its targets while its camera looks.
inline constexpr int kScreenShotLayer = 11;
/// "UI": the item's drawing and drop areas on a decoration screen. Keep every other collider off it.
inline constexpr int kUiLayer = 12;
/// "Hidden": the things of a hidden-object picture, and what lies under its buttons.
inline constexpr int kHiddenLayer = 13;

}  // namespace tavi
