/*
 * Turns a node about z to an end angle, by the sensor or by itself. begin sets tilting_, which
 * Tick heeds before automatic_; manualTrigger clears the one and sets the other. Either way Finish
 * stops the turn and then raises onFinished.
 */
#include "tools/movers/gravity_lean_tool.h"

#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "tools/sprite/sprite_touch.h"
#include "tools/tool_topics.h"

namespace tavi {
namespace {

constexpr float kLeastTilt = 0.1f;
// Degrees a second.
constexpr float kTiltSpeed = 80;
constexpr float kAutomaticSpeed = 300;

}  // namespace

TAVI_COMPONENT(GravityLeanTool, Component) {
  TAVI_FIELDS(target, endEulerAngles, enableSpriteTouchTrigger, onFinished);
  TAVI_METHODS(begin, end, manualTrigger);
}

void GravityLeanTool::Begin() {
  if (!target) target = node();
}

void GravityLeanTool::begin() {
  Messenger::Dispatch(kShowLean, node()->Position(), endEulerAngles < 0);
  tilting_ = true;
  if (const Ref<SpriteTouch> touch = Get<SpriteTouch>(); touch && enableSpriteTouchTrigger) {
    touch->onDown.Add(this, &GravityLeanTool::manualTrigger);
    touch->SetEnabled(true);
  }
}

void GravityLeanTool::end() {
  if (const Ref<SpriteTouch> touch = Get<SpriteTouch>()) touch->onDown.Remove(this);
  tilting_ = false;
  Messenger::Dispatch(kHideLean);
}

void GravityLeanTool::manualTrigger() {
  // Without this, tilting_ could stay set and Tick would not reach TurnByItself.
  end();
  automatic_ = true;
}

void GravityLeanTool::Tick() {
  if (tilting_) {
    FollowTilt();
  } else if (automatic_) {
    TurnByItself();
  }
}

void GravityLeanTool::FollowTilt() {
  const float way = glm::sign(endEulerAngles);
  // For an end angle of -90 way is -1, so a tilt of 0.2 passes the limit and turns the target by
  // -80 degrees a second.
  if (-Input::Tilt().x * way > kLeastTilt) Turn(way * kTiltSpeed * Time::Delta());
  if (glm::abs(AngleLeft()) < 1) Finish();
}

void GravityLeanTool::TurnByItself() {
  // MoveTowards stops at the angle left, so that a long frame cannot overshoot.
  Turn(MoveTowards(0.f, AngleLeft(), kAutomaticSpeed * Time::Delta()));
  if (glm::abs(AngleLeft()) < 2) Finish();
}

float GravityLeanTool::AngleLeft() const { return DeltaAngle(target->LocalAngles().z, endEulerAngles); }

void GravityLeanTool::Turn(float degrees) { target->SetLocalAngles(target->LocalAngles() + Vec3(0, 0, degrees)); }

void GravityLeanTool::Finish() {
  // Cleared before the event, so that a listener may call begin again.
  automatic_ = false;
  end();
  onFinished.Raise();
}

}  // namespace tavi
