#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/motion/tween.h"
#include "frame/popups/base_pop_up.h"
#include "levelframe/screens/decorate_colors.h"

namespace tavi {

class Collider;
class ConfirmPopUpController;
class RenderTexturePainter;
class SpriteDrag;
class SpriteRenderer;

namespace Bone2D {
class Slot;
}  // namespace Bone2D

/// The thing that is decorated: a background, a pattern over it, a canvas to draw on and the stickers on top. Its
/// drawing and drop areas are colliders on the layer "UI", and nothing else may be.
class BaseDecorateItem final : public Component {
 public:
  Ref<Node> stickerContainer;
  Ref<RenderTexturePainter> mainPaint;
  Ref<SpriteRenderer> baseDisplay, pattern;
  /// For an item that is an armature: the background and the pattern as slot images.
  Ref<Bone2D::Slot> colorSlot, patternSlot;

 private:
  void Created() override;
};

enum class PenColor { empty, red, blue, green, yellow };

/// A paint pot: it only says which colour it holds.
class ColorBottle final : public Component {
 public:
  PenColor curColor = PenColor::empty;
};

/// A screen on which the child decorates an item: draws on it with pens, colours it, gives it a pattern and sticks up
/// to 20 stickers on it, which can be dragged about and go when they are dropped off it. The first bar chooses the
/// group of icons in the second, and its last button clears everything, after asking. When `messageKey` is set, closing
/// calls "On" + messageKey + "Done" on the level's view.
class BaseDecoratePopupController final : public BasePopUp {
 public:
  using HSV = decorate::HSV;

  static constexpr int kMaxStickers = 20;

  void ShowSecondBar(Ref<Node> bar);
  // Icons are known by their place among their siblings.
  void ChangePenColor(Ref<Node> icon);
  void ChangeBgColor(Ref<Node> icon);
  void ChangePattern(Ref<Node> icon);
  void AddSticker(Ref<Node> icon);
  void ClearAll();

  /// It has been decorated every way the first bar offers: drawn on, coloured, patterned and given a sticker. Nothing
  /// of the screen waits for this: the child closes it when it likes.
  bool IsOver() const { return drawn_ && coloured_ && patterned_ && stuck_; }
  /// The group in the second bar.
  Ref<Node> ShownGroup() const;
  /// The item's drawing and drop areas.
  std::vector<Ref<Collider>> ItemAreas() const;
  /// While "Delete it?" waits for its answer.
  bool IsAsking() const;

  Ref<BaseDecorateItem> baseDecorateItem;
  Ref<Node> secondContent;
  Ref<Node> pencilIcons, colorIcons, patternIcons, stickerIcons;
  Ref<Node> handTip;
  std::vector<Ref<Node>> secondIcons;
  std::string messageKey;
  int defaultBgColorIndex = 14;
  int defaultPenColorIndex = 0;
  int defaultPatternIndex = -1;
  std::string baseColorPath;
  MaterialPtr colorMat;
  std::string patternPath;
  std::string stickerPath;
  std::array<Color, decorate::kColorCount> penColors = DefaultPenColors();
  std::array<HSV, decorate::kColorCount> _hsvs = DefaultPresets();

  /// Said as the screen opens, and what it says when it asks before clearing.
  std::string instruction, deleteQuestion = "Delete it?", deletePicture, deleteVoice;
  /// Heard as a stroke starts, a sticker is made, is picked up, lands on the item or goes.
  std::string drawSound, stickerSound, liftSound, stickSound, unstickSound;

 private:
  static std::array<Color, decorate::kColorCount> DefaultPenColors();
  static std::array<HSV, decorate::kColorCount> DefaultPresets();

  void Created() override;
  void Begin() override;
  void OnStart() override;
  void OnShow() override;
  void OnClose() override;
  void Tick() override;

  void Wire(Ref<Node> group, void (BaseDecoratePopupController::*change)(Ref<Node>));
  void ChangePenColor(int index, bool sound);
  void ChangeBgColor(int index, bool sound);
  void ChangePattern(int index, bool sound);
  void Praise();
  void Draw();
  void SetStickersDraggable(bool draggable);
  void OnStickerDrag(Ref<SpriteDrag> drag);
  void OnStickerDrop(Ref<SpriteDrag> drag);
  void ShowHandTip();
  bool IsOnItem(Vec3 worldPoint) const;
  void Reset();

  Ref<ConfirmPopUpController> question_;
  Tween handTween_;
  bool mayDraw_ = false;  // The finger went down with the pens out and no question open.
  bool stroking_ = false;
  float lastDragX_ = 0;
  bool drawn_ = false, coloured_ = false, patterned_ = false, stuck_ = false;
};

}  // namespace tavi
