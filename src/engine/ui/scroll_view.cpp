/*
 * Moves the content by changing its local position, and works out every limit afresh from the
 * present rectangles. During a drag, OnDrag places the content and LateTick only gauges its speed;
 * afterwards LateTick spends that speed and pulls the content back from beyond an end. All moves
 * are in the space of the content's parent.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/scene/describe.h"

namespace tavi {
namespace {

// Shares for one step.
constexpr float kGlideKept = 0.967f;
constexpr float kGlideKeptPastEnd = 0.6f;
constexpr float kSpringBack = 0.18f;
constexpr float kFingerFollowed = 0.3f;

constexpr float kRestingSpeed = 0.05f;
constexpr float kRestingDistance = 0.1f;
constexpr float kStretchiness = 0.55f;

/// How far the content follows a finger that pulls it past an end: never a whole view.
float Stretch(float pull, float viewLength) {
  if (viewLength <= 0) return 0;
  const float eased = pull * kStretchiness;
  // Near 0 this is about the eased pull, and it only approaches viewLength. A pull of 200 in a
  // view of 110 is eased to 110 and gives 55.
  return eased / (1 + std::abs(eased) / viewLength);
}

}  // namespace

TAVI_COMPONENT(ScrollView, Component) { TAVI_FIELDS(content, viewport, horizontal, vertical); }

Vec2 ScrollView::NormalizedPosition() const {
  const auto [least, most] = MeasureLeeway();
  const Vec2 range = most - least;
  // `most` is how far the content has already gone left or down. With a leeway of -50 to 150 the
  // range is 200 and the position 0.75; content that fits has no range and reads 0.
  return {range.x > 0 ? most.x / range.x : 0, range.y > 0 ? most.y / range.y : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  const auto [least, most] = MeasureLeeway();
  velocity_ = {};
  MoveContent(most - (most - least) * position);
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
  if (!content || !IsLive()) return;
  dragging_ = true;
  velocity_ = {};
  lastPosition_ = content->LocalPosition();
  // Keeps the point that was gripped under the finger, so the content does not jump at the start.
  grip_ = lastPosition_ - ToContentParent(event.position);
}

void ScrollView::OnDrag(PointerEvent& event) {
  // After CancelDrag the gesture still sends its moves; they end here.
  if (!dragging_ || !content) return;
  // This is the way to where the finger alone would put the content. It does not build on earlier
  // stretching, which would otherwise pile up with each step.
  const Vec2 wanted = ToContentParent(event.position) + grip_ - Vec2(content->LocalPosition());
  const auto [least, most] = MeasureLeeway();
  const Vec2 allowed = glm::clamp(wanted, least, most);
  const Vec2 pull = wanted - allowed, view = ViewRect().Size();
  MoveContent(allowed + Vec2(Stretch(pull.x, view.x), Stretch(pull.y, view.y)));
}

void ScrollView::OnEndDrag(PointerEvent&) { dragging_ = false; }

void ScrollView::Disabled() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollView::LateTick() {
  if (!content) return;
  if (dragging_) {
    const Vec2 position = content->LocalPosition();
    // Averaging over steps evens out a jerky finger, and a finger that rests before letting go
    // lets the speed die down.
    velocity_ = Lerp(velocity_, position - std::exchange(lastPosition_, position), kFingerFollowed);
    return;
  }
  const auto [least, most] = MeasureLeeway();
  // Zero while the content is within its ends. With a leeway of -230 to -30 it is -30, of which
  // one step takes back 5.4.
  const Vec2 wayBack = glm::clamp(Vec2(), least, most);
  Vec2 move;
  for (int axis : {0, 1}) {
    float& speed = velocity_[axis];
    speed *= wayBack[axis] == 0 ? kGlideKept : kGlideKeptPastEnd;
    if (std::abs(speed) < kRestingSpeed) speed = 0;
    // The last bit is taken whole, since a fixed share of the rest would never quite arrive.
    move[axis] = speed + wayBack[axis] * (std::abs(wayBack[axis]) < kRestingDistance ? 1 : kSpringBack);
  }
  MoveContent(move);
}

// In the space of the content's parent, as all lengths here.
Rect ScrollView::ViewRect() const {
  const Node& view = Viewport();
  const Ref<Node> parent = content->Parent();
  if (parent.Get() == &view) return view.LocalRect();
  return (parent->ToWorld().Inverse() * view.ToWorld()).Bounds(view.LocalRect());
}

ScrollView::Leeway ScrollView::MeasureLeeway() const {
  if (!content || Viewport().ToWorld().Collapsed()) return {};
  const Rect view = ViewRect();
  const Rect box = content->PoseIn(content->Parent()).Bounds(content->LocalRect());
  // Content that is smaller than the view rests where its pivot says.
  const Vec2 spare = glm::max(view.Size() - box.Size(), 0.f);
  // The move that lines up the left and bottom edges. Content 60 wide in a view of 100, with its
  // pivot at 0.5, rests 20 from the left.
  const Vec2 most = view.Min() - box.Min() + spare * content->Pivot();
  // Content 300 wide in a view of 100 may go 200 further left than `most`; content that fits gets
  // both limits equal.
  return {most - glm::max(box.Size() - view.Size(), 0.f), most};
}

Vec2 ScrollView::ToContentParent(Vec2 screenPoint) const {
  return content->Parent()->WorldToLocal(Camera::Main()->ScreenToWorld(screenPoint));
}

void ScrollView::MoveContent(Vec2 move) {
  move *= Axes();
  if (content && move != Vec2()) content->SetLocalPosition(content->LocalPosition() + Vec3(move, 0));
}

}  // namespace tavi
