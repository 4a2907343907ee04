#pragma once

#include "level4/deep_game.h"

namespace tavi::Level4 {

/// The magic book of the coral garden: three pages turned with the paper, a tap on the paper that clears the book, and
/// five pictures laid in their places. Its end celebrates the Book step once more.
class MakeMagicBookPopup final : public DeepGame {
 public:
  Routine OnToolBookHover(Ref<CollisionTriggerTool> paper);
  Routine OnClickPaper(Ref<Button> button);
  void OnToolPicHover(Ref<CollisionTriggerTool> picture);
  void OnToolStart(Ref<CollisionTriggerTool> picture);
  void OnToolEnd(Ref<CollisionTriggerTool> picture);

  std::vector<Ref<Node>> page;
  Ref<Bone2D::Armature> animBook;

 private:
  /// Places in `par`.
  enum Effect { kPicturePlaced, kBookDone };
  std::vector<int> EffectsUsed() const override { return {kPicturePlaced, kBookDone}; }

  Routine Intro() override;
  /// The slot of the book that the picture belongs in.
  Ref<RigSlot> SlotOf(Ref<CollisionTriggerTool> picture) const;

  int curIndex_ = 0;
  int picCount_ = 5;
};

}  // namespace tavi::Level4
