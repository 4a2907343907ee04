#include "frame/widgets/hand.h"

#include "engine/graphics/drawable.h"
#include "engine/motion/tweens.h"

namespace tavi::Hand {
namespace {

constexpr float kFadeTime = 0.2f;

/// Shows the hand at rest, and gives its picture.
Ref<Drawable> Raise(Ref<Node> hand, Vec3 point) {
  ShowAt(hand, point);
  const Ref<Drawable> picture = hand->InChildren<Drawable>();
  picture->color = Color::White();
  return picture;
}

}  // namespace

void ShowAt(Ref<Node> hand, Vec3 point) {
  if (!hand) return;
  KillTweens(hand);
  hand->SetAsLastSibling();
  hand->SetPosition(point);
  hand->SetActive(true);
}

void ShowDrag(Ref<Node> hand, Vec3 start, Vec3 end, float during) {
  if (!hand) return;
  const Ref<Drawable> picture = Raise(hand, start);
  Sequence(hand)
      .Then(Fade(picture, 1, kFadeTime))
      .Then(Move(hand, end, during).SetEase(Ease::OutSine))
      .Then(Fade(picture, 0, kFadeTime))
      .Pause(kFadeTime)
      .SetLoops(kForever);
}

void ShowSwing(Ref<Node> hand, Vec3 start, Vec3 end, Swing swing) {
  if (!hand) return;
  Raise(hand, start);
  Sequence(hand)
      .Then(Move(hand, end, swing.during).SetEase(swing.ease))
      .Pause(swing.pause)
      .SetLoops(swing.legs, Loop::Yoyo)
      .OnComplete(hand, [hand] { Hide(hand); });
}

void ShowPulse(Ref<Node> hand, Vec3 point) {
  if (!hand) return;
  Raise(hand, point);
  Scale(hand, 1.2f, 0.5f).SetLoops(kForever, Loop::Yoyo).OnSettled(hand, [hand] { hand->SetLocalScale(1); });
}

void Hide(Ref<Node> hand) {
  if (!hand) return;
  KillTweens(hand);
  hand->SetActive(false);
}

}  // namespace tavi::Hand
