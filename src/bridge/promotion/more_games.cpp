/*
 * Leads players to other games: a button opens a web address and can slide in after a delay, and a
 * world sprite swells briefly when it is pressed. The sprite looks at the pointer in its own tick
 * and passes over presses that land on the UI.
 */
#include "bridge/promotion/more_games.h"

#include <algorithm>

#include "bridge/web_address.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/motion/tweens.h"
#include "engine/physics/physics.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "frame/audio/audio_manager.h"
#include "frame/effects/ui_effect.h"
#include "frame/util/input_util.h"

namespace tavi {

TAVI_COMPONENT(MoreGameButton, Component) { TAVI_FIELDS(androidUrl, autoShow, showDelay); }

TAVI_COMPONENT(MoreGameAnim, Component) { TAVI_FIELDS(changeScale, during); }

TAVI_COMPONENT(BridgeMoreGameButton, Component) {}

void MoreGameButton::Begin() {
  Get<Button>()->onClick.Add(this, &MoreGameButton::OnClick);
  if (autoShow) After(showDelay, [this] { Get<UIEffect>()->show(); });
}

void MoreGameButton::OnClick() { OpenWebAddress(androidUrl); }

void MoreGameAnim::Tick() {
  if (Input::Pointer().pressed && !InputUtil::CheckMouseOnUI() && IsUnderPointer()) Bounce();
}

bool MoreGameAnim::IsUnderPointer() const {
  const ColliderHits hits = Physics::OverlapPoint(Camera::Main()->ScreenToWorld(Input::Pointer().position));
  // Looks through all colliders at the point, so an overlapping one does not hide this sprite. A
  // collider on a child node does not count.
  return std::ranges::any_of(hits, [this](Ref<Collider> hit) { return hit->node() == node(); });
}

void MoreGameAnim::Bounce() {
  PlaySound("UI/button_common");
  // Taken once, while the sprite is at rest; 0 means not yet taken. Read again in the middle of a
  // bounce, it would be a swollen scale, and quick taps would make the sprite grow. By default a
  // base of 1 goes to 1.07 and back, 0.2 seconds each way.
  if (_baseScale == 0) _baseScale = node()->LocalScale().x;
  KillTweens(node());
  Sequence(node())
      .Then(Scale(node(), _baseScale * (1 + changeScale), during / 2))
      .Then(Scale(node(), {_baseScale, _baseScale, 1}, during / 2));
}

}  // namespace tavi
