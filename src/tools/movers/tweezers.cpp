/*
 * Picked sprites are shown by swapping them into Image components that already exist. TweezerLogic
 * fills one Image and turns it to a set angle, while TweezerPlate slides along its anchored x and
 * puts sprites into child Images. A missing sprite marks an Image as free. Emptying also makes it
 * transparent, so filling has to set the colour back to white.
 */
#include "tools/movers/tweezers.h"

#include "engine/core/random.h"
#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"
#include "frame/audio/audio_manager.h"

namespace tavi {
namespace {

constexpr float kSeconds = 0.5f;

void PutSprite(Image& image, SpritePtr sprite) {
  image.SetSprite(std::move(sprite));
  image.SetNativeSize();
  image.color = Color::White();
}

void Empty(Image& image) {
  image.SetSprite({});
  image.color = Color::Clear();
}

}  // namespace

TAVI_COMPONENT(TweezerLogic, Component) {
  TAVI_FIELDS(tweezerItemImage);
  TAVI_METHODS(ClearItem);
  type.Method<Overload<Ref<Image>>(&Self::AddItem)>("AddItem");
  type.Method<Overload<Ref<SpriteRenderer>>(&Self::AddItem)>("AddItem");
}

void TweezerLogic::ClearItem() { Empty(*tweezerItemImage); }

void TweezerLogic::AddItem(SpritePtr sprite) {
  RotateLocal(tweezerItemImage, Vec3(0, 0, 30), kSeconds);
  tweezerItemImage->node()->SetActive(true);
  PutSprite(*tweezerItemImage, std::move(sprite));
}

void TweezerLogic::AddItem(SpritePtr sprite, float scale) {
  AddItem(std::move(sprite));
  // The target is the present local scale times the factor, so a scale of 2 with a factor of 1.5
  // grows to 3.
  Scale(tweezerItemImage, tweezerItemImage->node()->LocalScale() * scale, kSeconds);
}

void TweezerLogic::AddItem(Ref<Image> image) {
  // The angle is copied before AddItem starts the tween, so that the turn to 30 degrees begins at
  // the original's angle.
  Resemble(*image);
  AddItem(image->GetSprite());
}

void TweezerLogic::AddItem(Ref<Image> image, float scale) {
  Resemble(*image);
  AddItem(image->GetSprite(), scale);
}

void TweezerLogic::AddItem(Ref<SpriteRenderer> renderer) {
  Resemble(*renderer);
  AddItem(renderer->sprite);
}

void TweezerLogic::Resemble(const Drawable& original) {
  tweezerItemImage->node()->SetAngles(original.node()->Angles());
  tweezerItemImage->material = original.material;
}

TAVI_COMPONENT(TweezerPlate, Component) {
  TAVI_FIELDS(startPosX, endPosX);
  TAVI_METHODS(AddImageToPlate, AddSpriteRendererToPlate, ClearAllSprite);
  type.Method<&Self::SlideIn>("Show");
  type.Method<&Self::SlideOut>("Hide");
}

// Show may run before Begin. The flag then keeps Begin from hiding the tray that has just been
// called in.
void TweezerPlate::Begin() { node()->SetActive(everShown_); }

void TweezerPlate::Show(Callback<> callback) {
  PlaySound("UI/tray_in");
  everShown_ = true;
  node()->SetActive(true);
  // A Hide still under way would otherwise reach its end and deactivate the tray.
  KillTweens(node());
  MoveAnchoredX(node(), static_cast<float>(endPosX), kSeconds).SetEase(Ease::OutBack).OnComplete(callback);
}

void TweezerPlate::Hide(Callback<> callback) {
  PlaySound("UI/tray_out");
  KillTweens(node());
  MoveAnchoredX(node(), static_cast<float>(startPosX), kSeconds)
      .SetEase(Ease::InBack)
      .OnComplete(callback)
      .OnComplete(this, [this] { node()->SetActive(false); });
}

void TweezerPlate::AddToPlateAndHide(Ref<Node> item, Callback<> callback) {
  item->SetParent(node());
  // Hide starts only once the item has arrived, so `callback` runs after two tweens of half a
  // second each.
  MoveAnchored(item, {0, 0}, kSeconds).OnComplete(this, [this, callback] { Hide(callback); });
}

void TweezerPlate::AddSpriteToPlate(Vec3 position, SpritePtr sprite) {
  for (const Ref<Image> slot : AllInChildren<Image>()) {
    // Taken slots are passed over. When none is free the loop runs out and the sprite is dropped
    // without a word.
    if (slot->GetSprite()) continue;
    PutSprite(*slot, std::move(sprite));
    slot->node()->SetPosition(position);
    JumpAnchored(slot, Vec2{Random::Range(-30, 30), Random::Range(-10, 20)}, 30, kSeconds);
    RotateLocal(slot, 360, kSeconds).Relative();
    return;
  }
}

void TweezerPlate::ClearAllSprite() {
  for (const Ref<Image> slot : AllInChildren<Image>()) Empty(*slot);
}

}  // namespace tavi
