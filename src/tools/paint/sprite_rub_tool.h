#pragma once

#include <string>

#include "engine/graphics/sprite_renderer.h"
#include "tools/sprite/sprite_drag.h"

namespace tavi {

/// A sprite in the world that is rubbed over an area with the SpriteDrag beside it, and lets go by itself when its
/// work is done. It then takes no touch until a screen sets the drag's `touchEnable` again.
class SpriteRubTool : public Component {
 public:
  Ref<SpriteDrag> drager() const { return Get<SpriteDrag>(); }

  Ref<Node> tip;          ///< Hidden at the first pick-up.
  Ref<Node> draggingTip;  ///< Shown at each.
  std::string startDragSoundPath, dragingToolSoundPath, startDragSoundTipPath;
  Callback<> onComplete;

 protected:
  // An override of these three runs the base's step first.
  void Begin() override;
  virtual void OnBeginDragAction();
  virtual void OnEndDragAction() { StopLoop(); }

  virtual void OnDragAction() = 0;
  virtual void OnTweenBackAction() {}

  /// Null changes nothing.
  void ShowSprite(const SpritePtr& sprite) const;
  void ShowDefaultSprite() const { ShowSprite(defaultSprite_); }
  /// Ends the drag as a release would, and refuses further ones.
  void Retire();

 private:
  void Disabled() final { StopLoop(); }
  void StopLoop() const;

  Ref<SpriteRenderer> renderer_;
  SpritePtr defaultSprite_;
};

}  // namespace tavi
