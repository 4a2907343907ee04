// Step 1 begins: one tap fills the tub too hot or too cold, the other puts that right, and the baby splashes.

#include "engine/core/log.h"
#include "frame/audio/audio_manager.h"
#include "frame/pages/block_layer.h"
#include "level1/game_view_controller.h"
#include "tools/sprite/sprite_touch.h"

namespace tavi::Level1 {

using Bone2D::Armature;

Routine GameViewController::OnToolWaterClick(Ref<UIToolCompleteCheck> step) {
  BeginStep(step);
  co_await Scale(bg, 1.3f, 1);
  // Both taps are live, although the voice asks for the red one, so the bath may begin either way.
  coldSwitch->SetEnabled(true);
  OfferTap(hotSwitch);
  PlayVo(11);  // "Tap the red faucet to fill the bath!"
}

Routine GameViewController::OnClickHotSwitch() {
  Log::Info("Click Hot");
  OpenTap(hotSwitch, "hot");
  // The first tap fills and the second tempers. After a cold filling fullwater_ is true, so the
  // hot tap plays "2_cold3", the relief from the cold.
  return fullwater_ ? Temper("2_cold3") : FillTooHot();
}

Routine GameViewController::OnClickColdSwitch() {
  Log::Info("Click Cold");
  OpenTap(coldSwitch, "cold");
  return fullwater_ ? Temper("3_hot3") : FillTooCold();
}

void GameViewController::OpenTap(Ref<SpriteTouch> tap, std::string_view stream) {
  TakeTap(tap);
  PlayTool("bath_water");
  tap->InParents<Armature>()->PlayAnimation("open");
  const Ref<Node> water = bg->Find("Water");
  water->SetActive(true);
  // Read before the filling sets fullwater_: the first tap shows its own stream, the second
  // "both".
  water->Get<Armature>()->PlayAnimation(std::string(fullwater_ ? "both" : stream));
}

Routine GameViewController::FillTub() {
  waterPs->Play();
  animBaby->PlayAnimation("filling");
  co_await DoFadeSlotColor(animBaby->GetSlot("2_wate1"), Color::White(), 0.3f);
  co_await DoFadeSlotColor(animBaby->GetSlot("2_water2"), Color::White(), 0.7f);
}

Routine GameViewController::FillTooHot() {
  // fullwater_ stays false until Add_water, so the other faucet, if tapped before that, would
  // count as a first filling. The hold lasts over both waits.
  const BlockLayer::Hold blocker;
  co_await FillTub();
  PlayVo(14);  // "Ooh, too hot!"
  co_await animBaby->PlayThrough("3_hot", kBlend);

  QueueVo(15);  // "Tap the blue faucet to cool it down!"
  PlayTool("infant_cry");
  animBaby->PlayAnimation("3_hot2", kBlend);
  Add_water(coldSwitch);
}

Routine GameViewController::FillTooCold() {
  const BlockLayer::Hold blocker;
  co_await FillTub();
  PlayTool("cold");
  co_await animBaby->PlayThrough("2_cold", kBlend);

  PlayVo(12);  // "Too cold! Tap the red faucet to warm it up."
  animBaby->PlayAnimation("2_cold2", kBlend);
  Add_water(hotSwitch);
}

// Called after the baby's reaction, as from here on a tap mends the water instead of filling the
// tub.
void GameViewController::Add_water(Ref<SpriteTouch> otherTap) {
  fullwater_ = true;
  OfferTap(otherTap);
}

// `relief` is taken by value because it is used after the first wait, when the string made from
// the caller's literal is gone.
Routine GameViewController::Temper(std::string relief) {
  co_await Seconds(1);
  co_await animBaby->PlayThrough(relief, kBlend);
  animBaby->PlayAnimation("1_calm", kBlend);
  OnFinishAddWater();
}

void GameViewController::OnFinishAddWater() {
  StopSounds();
  PlayTool("baby_smile");
  PlayAt(pars[kCared], babyTouch);
  React(keeperBath);
  bg->Find("Water")->SetActive(false);
  // Both faucets go, so the water can't be changed again once it is right.
  hotSwitch->node()->SetActive(false);
  coldSwitch->node()->SetActive(false);
  OfferTap(babyTouch);
  PlayVo(16);  // "Nice and warm! Tap Tavi to make her splash."
}

Routine GameViewController::OnBabyTouch() {
  HideHandClickTip();
  babyTouch->node()->SetActive(false);
  co_await Scale(bg, 1, 0.5f);

  PlayTool("water_out");
  PlayTool("baby_smile", 0.5f);
  co_await animBaby->PlayThrough("4_tail", kBlend);
  animBaby->PlayAnimation("5_standby", kBlend);

  const Ref<CollisionTriggerTool> soap = SceneTool("SoapTool");
  // The gel is aimed at the soap, so the soap is brought in and waited for first.
  co_await ObsDomoveInAndWait(soap);
  co_await ObsDomoveInAndWait(SceneTool("ShowerGelTool"), {.aim = soap});
  PlayVo("level1/gel");
}

void GameViewController::PlayWith(Ref<Node> toy, std::string_view sound) {
  // Switched off before anything plays, so that one tap gives one reaction.
  toy->Get<SpriteTouch>()->SetEnabled(false);
  PlayTool(sound);
  React(toy->InParents<Armature>(), "tap");
}

}  // namespace tavi::Level1
