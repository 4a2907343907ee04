#include "frame/widgets/hand.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"
#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"

namespace tavi {

TAVI_COMPONENT(HandPath, Component) {}

namespace Hand {
namespace {

constexpr float kFadeTime = 0.2f;
constexpr float kCornerRest = 0.1f;
/// How far the hand's picture reaches right of its fingertip and below it, in design pixels.
constexpr Vec2 kReach{150, 170};

/// A hand that would hang off the right or the bottom edge at any of its points turns about its fingertip, so that it
/// lies on the screen: up for the bottom, left for the right, and both in the corner.
void TurnToFit(Ref<Node> hand, const std::vector<Vec3>& points) {
  bool right = false, bottom = false;
  for (const Vec3& point : points) {
    const Vec3 onScreen = Camera::Main()->WorldToScreen(point);
    right = right || onScreen.x + kReach.x > kScreenWidth;
    bottom = bottom || onScreen.y < kReach.y;
  }
  const float turn = right && bottom ? 180 : bottom ? 90 : right ? 270 : 0;
  hand->SetLocalAngles({0, 0, turn});
}

void ForgetPath(Ref<Node> hand) {
  if (const Ref<HandPath> path = hand->Get<HandPath>()) path->points.clear();
}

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
  ForgetPath(hand);
  KillTweens(hand);
  hand->SetAsLastSibling();
  hand->SetPosition(point);
  TurnToFit(hand, {point});
  hand->SetActive(true);
}

void ShowDrag(Ref<Node> hand, Vec3 start, Vec3 end, float during) {
  if (!hand) return;
  const Ref<Drawable> picture = Raise(hand, start);
  TurnToFit(hand, {start, end});
  Sequence(hand)
      .Then(Fade(picture, 1, kFadeTime))
      .Then(Move(hand, end, during).SetEase(Ease::OutSine))
      .Then(Fade(picture, 0, kFadeTime))
      .Pause(kFadeTime)
      .SetLoops(kForever);
}

void ShowPath(Ref<Node> hand, std::vector<Vec3> points, float during) {
  if (!hand || points.size() < 2) return;
  if (points.size() == 2) return ShowDrag(hand, points[0], points[1], during);
  const Ref<Drawable> picture = Raise(hand, points.front());
  TurnToFit(hand, points);
  hand->GetOrAdd<HandPath>()->points = points;
  Sequence glide = Sequence(hand).Then(Fade(picture, 1, kFadeTime));
  for (std::size_t leg = 1; leg < points.size(); ++leg) {
    if (leg > 1) glide.Pause(kCornerRest);
    glide.Then(Move(hand, points[leg], during).SetEase(Ease::InOutSine));
  }
  glide.Then(Fade(picture, 0, kFadeTime)).Pause(kFadeTime).SetLoops(kForever);
}

void ShowSwing(Ref<Node> hand, Vec3 start, Vec3 end, Swing swing) {
  if (!hand) return;
  Raise(hand, start);
  TurnToFit(hand, {start, end});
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
  ForgetPath(hand);
  KillTweens(hand);
  hand->SetActive(false);
}

}  // namespace Hand
}  // namespace tavi
