#pragma once

#include "engine/core/callback.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/image.h"

namespace tavi {

/// Shows what a picking tool holds between its tips. It starts empty.
class TweezerLogic final : public Component {
 public:
  Ref<Image> tweezerItemImage;

  void ClearItem();
  // With a `scale`, the item also grows by that factor.
  void AddItem(SpritePtr sprite);
  void AddItem(SpritePtr sprite, float scale);
  // These three start from the original's angle, and take its material.
  void AddItem(Ref<Image> image);
  void AddItem(Ref<Image> image, float scale);
  void AddItem(Ref<SpriteRenderer> renderer);
  void AddItem(Ref<SpriteRenderer> renderer, float scale) { AddItem(renderer->sprite, scale); }

 private:
  void Begin() override { ClearItem(); }
  void Resemble(const Drawable& original);
};

/// A tray that slides in from the side to collect what was picked. Its images are its slots, free while they have no
/// sprite. It is inactive until it is shown.
class TweezerPlate final : public Component {
 public:
  int startPosX = 190, endPosX = -180;  ///< Its anchored x when hidden, and when shown.

  /// Each of these cuts the other short, whose callback is then dropped.
  void Show(Callback<> callback = {});
  void Hide(Callback<> callback = {});
  void AddToPlateAndHide(Ref<Node> item, Callback<> callback = {});

  /// Tosses a sprite from a world position into the first free slot, if there is one.
  void AddSpriteToPlate(Vec3 position, SpritePtr sprite);
  void AddImageToPlate(Ref<Image> image) { AddSpriteToPlate(image->node()->Position(), image->GetSprite()); }
  void AddSpriteRendererToPlate(Ref<SpriteRenderer> renderer) {
    AddSpriteToPlate(renderer->node()->Position(), renderer->sprite);
  }
  void ClearAllSprite();

  // For bindings.
  void SlideIn() { Show(); }
  void SlideOut() { Hide(); }

 private:
  void Begin() override;

  bool everShown_ = false;
};

}  // namespace tavi
