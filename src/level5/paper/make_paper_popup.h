#pragma once

#include <vector>

#include "engine/graphics/texture.h"
#include "engine/ui/image.h"
#include "levelframe/minigame/mini_game.h"

namespace tavi {

class PaintCompleteChecker;
class RenderTexturePainter;
class ScribbleTool;

namespace Level5 {

/// Pictures for Wenna's grotto: the child chooses one of fifteen, rolls it out on the easel's paper, and may choose
/// again. The last one is pinned up in the grotto for the rest of the level, and her plates are put out.
class MakePaperPopup final : public MiniGame {
 public:
  Routine OnChangeDecorate(Ref<Node> icon);
  /// At each move of the roller over the paper.
  void OnToolRollerHover();
  void OnCompletePaint();
  void OnClickFinish();

  Ref<Node> bar;
  Ref<Node> finishBtn;
  Ref<PaintCompleteChecker> check;
  Ref<RenderTexturePainter> renderPaint;
  Ref<ScribbleTool> paintTool;  ///< The roller.
  /// Picture k belongs to the icon numbered k + 1.
  std::vector<TexturePtr> paperPics;
  Ref<Image> pic;                  ///< The finished picture.
  Ref<Bone2D::Armature> animTavi;  ///< Watching from the side, and cheering each success.

 private:
  Routine Intro() override;
  std::vector<int> EffectsUsed() const override;
  void ShowBar();
  Routine OfferFinish();
  void SetIconsChoosable(bool choosable);
  /// Pins the picture up in the level, and lays the table.
  void DecorateGrotto();

  int index_ = 0;     // The chosen picture.
  int curmusic_ = 0;  // Pictures finished.
};

}  // namespace Level5
}  // namespace tavi
