/*
 * Provides the steps of choosing from a bar of icons: SlideIn shows the bar, Fly carries a chosen
 * picture to its place, and Tick reports the press that ends it.
 */
#include "levelframe/ui/choice.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "frame/pages/block_layer.h"
#include "frame/widgets/second_scroll_view.h"

namespace tavi::Choice {

// The third child gives 3, and an icon without a parent gives 1.
int NumberOf(const Node& icon) { return icon.Parent() ? icon.SiblingIndex() + 1 : 1; }

Routine Fly(Ref<Node> icon, Ref<Node> copy, Vec3 place, float seconds, SpritePtr picture) {
  const BlockLayer::Hold blocker;
  // A given picture wins over the one on the "Icon" child. With neither, the copy keeps the sprite
  // it already has.
  if (!picture) {
    const Ref<Node> shown = icon->Find("Icon");
    const Ref<Image> image = shown ? shown->Get<Image>() : nullptr;
    if (image) picture = image->GetSprite();
  }
  if (picture) copy->Get<SpriteRenderer>()->sprite = picture;
  copy->SetPosition(icon->Position());
  copy->SetActive(true);
  co_await Move(copy, place, seconds);
  copy->SetActive(false);
}

Tween SlideIn(SecondScrollView& bar, Slide slide) {
  if (slide.content) bar.content = slide.content;
  const Ref<Node> content = bar.content;
  bar.node()->SetActive(true);
  bar.node()->SetLocalScale(slide.scale);
  content->SetActive(true);
  for (const Ref<Toggle> icon : content->AllInChildren<Toggle>()) icon->SetOn(false);
  // The place is read before the shift and becomes the goal: content at x 100 starts at -775 with
  // the default offset and returns to 100. It must be at rest, or a midway x would be taken for
  // its place.
  const Vec3 place = content->LocalPosition();
  content->SetLocalPosition({place.x + slide.offset, place.y, place.z});
  return MoveLocalX(content, place.x, slide.seconds);
}

Completion Tick(const SecondScrollView& bar) {
  Completion pressed;
  // Without a button on `closeBtn`, nothing here triggers the completion.
  if (const Ref<Button> tick = bar.closeBtn ? bar.closeBtn->Get<Button>() : nullptr) {
    tick->onClick.AddOnce(pressed.Trigger());
  }
  return pressed;
}

}  // namespace tavi::Choice
