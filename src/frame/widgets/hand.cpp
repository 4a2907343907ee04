#include "frame/widgets/hand.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"
#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"

namespace tavi {

TAVI_COMPONENT(HandPath, Component) {}
TAVI_COMPONENT(HandTurn, Component) {}

namespace Hand {
namespace {

constexpr float kFadeTime = 0.2f;
constexpr float kCornerRest = 0.1f;
/// How far the hand's picture reaches right of its fingertip and below it, in design pixels.
constexpr Vec2 kReach{150, 170};
/// The hand turns over this much of the way as it nears the edge, half of it before its picture would touch the edge.
constexpr float kTurnBack = 60;

/// The hand's turn at a point: up at the bottom, left at the right and both in the corner, eased over `kTurnBack`
/// so that a hand gliding away from an edge rights itself as it goes.
float TurnAt(Vec3 point) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return 0;
  const Vec3 onScreen = camera->WorldToScreen(point);
  const float bottom = std::clamp((kReach.y - onScreen.y) / kTurnBack + 0.5f, 0.0f, 1.0f);
  const float right = std::clamp((onScreen.x + kReach.x - kScreenWidth) / kTurnBack + 0.5f, 0.0f, 1.0f);
  // The four poses are 0, 90 (bottom), 270 (right) and 180 (both); blending their directions keeps every way between
  // them the short one.
  const float x = (1 - bottom) * (1 - right) - bottom * right;
  const float y = bottom * (1 - right) - (1 - bottom) * right;
  if (std::abs(x) + std::abs(y) < 1e-4f) return 135;
  const float turn = std::atan2(y, x) * 180 / std::numbers::pi_v<float>;
  return std::round((turn < -0.01f ? turn + 360 : turn) * 100) / 100;
}

void TurnToFit(Ref<Node> hand) { hand->SetLocalAngles({0, 0, TurnAt(hand->Position())}); }

}  // namespace
}  // namespace Hand

void HandTurn::LateTick() { Hand::TurnToFit(node()); }

namespace Hand {
namespace {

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
  hand->GetOrAdd<HandTurn>();
  TurnToFit(hand);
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

void ShowPath(Ref<Node> hand, std::vector<Vec3> points, float during) {
  if (!hand || points.size() < 2) return;
  if (points.size() == 2) return ShowDrag(hand, points[0], points[1], during);
  const Ref<Drawable> picture = Raise(hand, points.front());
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
  Sequence(hand)
      .Then(Move(hand, end, swing.during).SetEase(swing.ease))
      .Pause(swing.pause)
      .SetLoops(swing.legs, Loop::Yoyo)
      .OnComplete(hand, [hand] { Hide(hand); });
}

void ShowStir(Ref<Node> hand, Vec3 start, Vec3 middle, Vec2 across, float lap) {
  constexpr int kRoundPoints = 12;
  if (!hand) return;
  std::vector<Vec3> round;
  for (int point = 0; point <= kRoundPoints; ++point) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(point) / kRoundPoints;
    round.push_back(middle + Vec3(across.x / 2 * std::cos(angle), across.y / 2 * std::sin(angle), 0));
  }
  std::vector<Vec3> way{start};
  way.insert(way.end(), round.begin(), round.end());
  const Ref<Drawable> picture = Raise(hand, start);
  hand->GetOrAdd<HandPath>()->points = std::move(way);
  picture->color.a = 0;
  Sequence(hand)
      .Then(Fade(picture, 1, kFadeTime))
      .Then(Move(hand, round.front(), kDragTime).SetEase(Ease::OutSine))
      .Then(MoveAlong(hand, round, lap).SetEase(Ease::Linear).SetLoops(2))
      .Then(Fade(picture, 0, kFadeTime))
      .Then(Move(hand, start, 0))
      .Pause(kFadeTime)
      .SetLoops(kForever);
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
