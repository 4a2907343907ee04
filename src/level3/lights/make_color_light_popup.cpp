#include "level3/lights/make_color_light_popup.h"

#include "engine/scene/describe.h"
#include "frame/audio/audio_manager.h"
#include "level3/game_view_controller.h"

namespace tavi::Level3 {
namespace {}  // namespace

TAVI_COMPONENT(MakeColorLightPopup, MiniGame) {
  TAVI_FIELDS(animLight, animTavi);
  TAVI_METHODS(OnToolLightHover);
}

TAVI_COMPONENT(MakeBookPopup, Component) {}

Routine MakeColorLightPopup::Intro() {
  const Ref<Node> light = InBottom("lightTool");
  light->SetLocalScale(1);
  co_await Unpark(light);
  Offer(light);
  Say({"63"});
}

Routine MakeColorLightPopup::OnToolLightHover(Ref<CollisionTriggerTool> light) {
  // On its way to one lamp the light may pass over another, which must wait for its own turn.
  if (std::exchange(lighting_, true)) co_return;
  HideHandTip();
  light->SetDragEnable(false);
  const Ref<Node> lamp = light->currentCollider->node();
  co_await Move(light, lamp->Position(), 0.3f);
  co_await Scale(light, 0.8f, 0.3f);

  Celebrate(kLit, lamp);
  React(animTavi, "clap");
  animLight->GetSlot(lamp->name)->color = Color(1);
  --lightCount_;
  light->RemoveCurrentCollider({}, TargetRemoval::Destroy);
  if (lightCount_ <= 0) co_return co_await LightWork();

  light->drager()->BackPosition(DragBackEffect::TweenScale, 0.5f);
  // On the light itself, not on the game. Once it can be picked up again, the hand shows it the way to a dark lamp.
  light->After(0.5f, [this, light] {
    light->SetDragEnable(true);
    PointAtNext(light->node());
  });
  lighting_ = false;
}

Routine MakeColorLightPopup::LightWork() {
  PlaySound("Sounds/lv3/star");
  for (const Ref<RigSlot>& slot : animLight->slots) {
    const Ref<Bone2D::Slot> dim = slot.As<Bone2D::Slot>();
    if (!dim || dim->color.a >= 1) continue;
    co_await Tint(dim, Color(1), 0.3f);
    co_await Seconds(0.2f);
  }
  par[kFinale]->Play();
  React(animTavi, "cheer");
  PlayVo("63-1");
  DelayFinish();
}

}  // namespace tavi::Level3
