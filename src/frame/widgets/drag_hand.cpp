/*
 * Sets a hand to its starting pose at once, then returns an endless sequence that fades the
 * picture while moving the node that holds it.
 */
#include "frame/widgets/drag_hand.h"

#include "engine/motion/tweens.h"
#include "engine/ui/image.h"

namespace tavi {

Tween LoopDragHand(Ref<Node> hand, Vec3 start, Vec3 end, float seconds) {
  hand->SetActive(true);
  hand->SetPosition(start);
  hand->SetAsLastSibling();
  const Ref<Image> picture = hand->InChildren<Image>();
  picture->color = Color::White();
  return Sequence()
      .Then(Fade(picture, 1, 0.2f))
      .Then(Move(hand, end, seconds).SetEase(Ease::OutSine))
      .Then(Fade(picture, 0, 0.2f))
      .Pause(0.2f)
      .SetLoops(kForever);
}

}  // namespace tavi
