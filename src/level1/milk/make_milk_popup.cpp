/*
 * Carries the player along a chain of steps, where a step ends by offering the tool or tap whose
 * handler runs the next. Filling the bottle works differently: the routine begun by the second tap
 * on the stove's switch waits in AddWater, frame after frame, while the pot's hover and drop
 * handlers turn canAdd_ on and off and at last set waterEnd_. After that havePowder_ and
 * powderTimes_ steer the spoon between tin and bottle, and the alpha of the mixed layer tells when
 * there has been enough shaking.
 */
#include "level1/milk/make_milk_popup.h"

#include "engine/motion/skeleton.h"
#include "engine/scene/describe.h"
#include "frame/audio/audio_manager.h"
#include "frame/widgets/switches.h"
#include "level1/game_view_controller.h"

namespace tavi::Level1 {
namespace {

// The values are child indices for the SwitchChild on the gauge's handle, so their order must
// match the order of the faces there.
enum GaugeFace { kTooLittle, kJustRight, kTooMuch };

// Shares of the bottle.
constexpr float kBandLow = 0.85f;
constexpr float kBandHigh = 0.95f;
constexpr float kBrim = 0.99f;

constexpr float kGaugeThird = 0.33f;
constexpr int kSpoonfuls = 3;
constexpr float kMixedByOneShake = 0.33f;
constexpr char kBeeping[] = "Tool/number";

}  // namespace

TAVI_COMPONENT(MakeMilkPopup, MiniGame) {
  TAVI_FIELDS(waterPrograss, animBody, keeper);
  TAVI_METHODS(OnToolKettleHover, OnToolThermometerHover, OnToolPotHover, OnToolPotHoverOut, OnToolPotEnd,
               OnToolSpoonHover, OnClicBottlet, OnToolLightTool);
}

// ChangeNum stops the beeping itself, but only if it runs on to its StopAll. A game left before
// that would go on beeping.
void MakeMilkPopup::OnGivenUp() { AudioManager::Instance()->StopMusicByPath(kBeeping); }

Ref<Image> MakeMilkPopup::BottleLayer(const std::string& name) const {
  return InBottom("BottleTool/" + name)->Get<Image>();
}

// The kettle

void MakeMilkPopup::OnStart() {
  DressAsChosen(animBody);
  MiniGame::OnStart();
}

Routine MakeMilkPopup::Intro() {
  const Ref<CollisionTriggerTool> kettle = Tool("KettleTool");
  const Ref<Skeleton> look = kettle->InChildren<Skeleton>();
  kettle->onToolStart.Add(look, [look] { look->SetAnimation("carried", true); });
  kettle->onToolEnd.Add(look, [look] { look->SetAnimation("1_standby", true); });
  co_await ObsDomoveInAndWait(kettle, {.aim = Tool("PotTool")});
  Say({"milk_kettle"});
}

Routine MakeMilkPopup::OnToolKettleHover(Ref<CollisionTriggerTool> kettle) {
  HideHandTip();
  co_await OnToolMoveHover(kettle, {.offset = {1.5f, 1, -1}});
  PlayTool("add_water", 0.5f);
  kettle->InChildren<Skeleton>()->SetAnimation("2_pour", false);
  co_await Seconds(0.2f);

  const Ref<ParticleSystem> drops = kettle->InChildren<ParticleSystem>();
  drops->Play();
  co_await Scale(InBottom("PotTool/water"), 1, 1).SetDelay(0.3f);
  drops->Stop();
  React(animBody);
  React(keeper);
  co_await Retire(kettle);

  // The switch gets this handler only now, after the pot has been filled, so an earlier tap cannot
  // light the stove under an empty pot.
  InBg("Stove/switchbutton")->Get<Button>()->onClick.Add(this, &MakeMilkPopup::OnClickSwitch);
  OfferSwitch("milk_stove_on");
}

// The stove and the thermometer

void MakeMilkPopup::OfferSwitch(const std::string& voice) {
  OfferTap(InBg("Stove/switchbutton")->Get<Button>(), {voice}, InBg("Stove/switch"));
}

// One handler serves both taps, and the fire tells them apart: not burning, it is lit and the
// thermometer comes in; burning, it goes out and the filling begins. The fire has to be read
// before Play or Stop changes it.
Routine MakeMilkPopup::OnClickSwitch() {
  TakeTap(InBg("Stove/switchbutton")->Get<Button>());
  PlayTool("open");
  const Ref<ParticleSystem> fire = InBg("Stove/fire")->Get<ParticleSystem>();
  const bool lighting = !fire->IsPlaying();
  InBg("Stove/switch")->Get<SwitchChild>()->ChangeChildActive(lighting ? 1 : 0);
  if (!lighting) {
    fire->Stop();
    co_return co_await FillBottle();
  }

  fire->Play();
  PlayTool("fire");
  co_await Seconds(1.5f);
  InBottom("PotTool/steam")->Get<ParticleSystem>()->Play();
  Say({"31"});  // "Is it warm? Drag the thermometer to the pot!"
  ObsDomoveInAndWait(Tool("ThermometerTool"), {.aim = Tool("PotTool")});
}

Routine MakeMilkPopup::OnToolThermometerHover(Ref<CollisionTriggerTool> thermometer) {
  HideHandTip();
  co_await OnToolMoveHover(thermometer, {.offset = {0.5f, 0.2f, -1}});
  thermometer->RemoveCurrentCollider(
      {}, TargetRemoval::Destroy);  // Left there, it would keep the pot from leaving the bottle.
  co_await ChangeNum(InBottom("ThermometerTool/num"));
  co_await Retire(thermometer);
  OfferSwitch("milk_stove_off");
}

Routine MakeMilkPopup::ChangeNum(Ref<Node> display) {
  const Ref<SwitchChild> digits = display->Get<SwitchChild>();
  AudioManager::Instance()->PlayMusic(kBeeping, 1, true);
  for (const int digit : {0, 1, 3, 2, 1, 0, 2}) {
    digits->ChangeChildActive(digit);
    co_await Seconds(0.3f);
  }
  AudioManager::Instance()->StopAll();
  digits->ChangeChildActive(-1);

  React(animBody);
  React(keeper);
  // Each sound falls where the blinking below reaches full: a pass takes 0.3 seconds, so the
  // first, third, fifth, seventh and ninth end at 0.3, 0.9, 1.5, 2.1 and 2.7.
  for (const float delay : {0.3f, 0.9f, 1.5f, 2.1f, 2.7f}) PlayTool("number2", delay);
  // The number of passes is odd, so the picture ends up shown.
  co_await Fade(display->Get<Image>(), 1, 0.3f).SetLoops(9, Loop::Yoyo);
}

// Filling the bottle

Routine MakeMilkPopup::FillBottle() {
  const Ref<Node> bottle = InBottom("BottleTool");
  co_await ObsDomoveInAndWait(bottle);
  waterPrograss->node()->SetActive(true);
  Tool("PotTool")->drager()->SetEnabled(true);
  Tool("PotTool")->drager()->OnDragAction.Add(this, [this] { SteadyPot(); });
  Say({"32"});  // "Pour the water into the bottle, up to the green stripe!"
  ShowHandTip(Tool("PotTool"), bottle);

  co_await AddWater();
  waterPrograss->node()->SetActive(false);
  Celebrate(bottle);
  React(animBody);
  React(keeper);
  co_await OfferPowder();
}

/// The pot's trigger goes where the finger leads, while the pot itself stays over the bottle's mouth as it pours.
void MakeMilkPopup::SteadyPot() {
  const Ref<CanvasDrag> drag = Tool("PotTool")->drager();
  // The trigger must take the finger's place first. Were the target moved to PourSpot before this,
  // the trigger would stay over the bottle with the pot, and pulling the finger away would no
  // longer end the pouring.
  drag->triggerPos->SetPosition(Vec3(drag->dragTargetWorldPos, 0));
  if (canAdd_) drag->dragTargetWorldPos = InBg("PourSpot")->Position();
}

Routine MakeMilkPopup::AddWater() {
  while (!waterEnd_) {
    if (canAdd_) Pour();
    co_await NextFrame();
  }
}

/// Each band has a third of the gauge, and the water all but stops in the right one.
void MakeMilkPopup::Pour() {
  const Ref<Image> water = BottleLayer("water");
  const auto add = [water](float speed) {
    water->SetFillAmount(water->FillAmount() + speed * Time::Delta());
    return water->FillAmount();
  };
  PlayRubbing("Tool/pour_water");
  if (const float level = water->FillAmount(); level > kBandHigh) {
    ShowGauge(1 - (1 - add(0.12f)) / (1 - kBandHigh) * kGaugeThird, kTooMuch);
  } else if (level > kBandLow && level < kBandHigh) {
    // At 0.9, halfway through the band, this gives 0.67 - 0.05 / 0.1 * 0.33, about 0.5. The band
    // takes about 1.4 seconds to cross, against 1.9 for all the water below it.
    ShowGauge(1 - kGaugeThird - (kBandHigh - add(0.07f)) / (kBandHigh - kBandLow) * kGaugeThird, kJustRight);
  } else {
    ShowGauge(add(0.45f) / kBandLow * kGaugeThird, kTooLittle);
    // True just in the frame that crosses into the band, so the call to stop is not repeated.
    if (level < kBandLow && water->FillAmount() >= kBandLow) Say({"milk_stop"});
  }
  if (water->FillAmount() > kBrim) Start(StartOver(0.3f));
}

void MakeMilkPopup::ShowGauge(float value, int face) {
  waterPrograss->SetValue(value);
  waterPrograss->handle->Get<SwitchChild>()->ChangeChildActive(face);
}

void MakeMilkPopup::SetPouring(bool pouring) {
  canAdd_ = pouring;
  InBottom("PotTool/waterPS")->SetActive(pouring);
}

void MakeMilkPopup::OnToolPotHover() {
  HideHandTip();
  if (!waterEnd_) SetPouring(true);
}

// Judges the level when the pot leaves the bottle. Both ends of the band, 0.85 and 0.95, count as
// right. Lifting the finger comes here too, through OnToolPotEnd, so the check of canAdd_ keeps
// one pour from being judged twice.
void MakeMilkPopup::OnToolPotHoverOut(Ref<CollisionTriggerTool> pot) {
  if (!canAdd_) return;
  SetPouring(false);
  AudioManager::Instance()->StopAll();
  if (const float level = BottleLayer("water")->FillAmount(); level < kBandLow) {
    Say({"33"});  // "Pour in a little more!"
  } else if (level <= kBandHigh) {
    Say({"35"});  // "That's just right!"
    waterEnd_ = true;
    pot->SetDragEnable(false);
  } else {
    Start(StartOver(0));
  }
}

/// The pot has no automatic way back, which would fight its leaving when the finger lifts at the right moment.
void MakeMilkPopup::OnToolPotEnd(Ref<CollisionTriggerTool> pot) {
  OnToolPotHoverOut(pot);
  // With the water right, OnToolPotHoverOut has just switched dragging off, so the pot is not sent
  // home.
  if (pot->drager()->canDrag()) Start(ReturnPot());
}

// Reached from Pour when the brim is passed, and from OnToolPotHoverOut when the pot is taken away
// too late. Pouring has to stop, or AddWater would go on filling the bottle as it drains.
Routine MakeMilkPopup::StartOver(float drainTime) {
  SetPouring(false);
  Say({"34"});  // "Oops, too much! Let go at the green stripe."
  React(animBody, "oops");
  Fill(BottleLayer("water"), 0, drainTime);
  ShowGauge(0, kTooLittle);
  co_await ReturnPot();
}

Routine MakeMilkPopup::ReturnPot() {
  const Ref<CollisionTriggerTool> pot = Tool("PotTool");
  co_await SendHome(pot);
  // SteadyPot moves the trigger apart from the pot, so it has to be put back once the pot is home.
  pot->drager()->triggerPos->SetPosition(pot->node()->Position());
  ShowHandTip(pot, InBottom("BottleTool"));
}

// The powder

Routine MakeMilkPopup::OfferPowder() {
  co_await DoMoveAway(Tool("PotTool"));
  co_await DoMoveAway(InBg("Stove"));
  MoveLocal(InBottom("BottleTool"), {0, -100, 0}, 0.5f);
  co_await ObsDomoveInAndWait(InBottom("Powder"));
  co_await ObsDomoveInAndWait(Tool("SpoonTool"), {.aim = InBottom("Powder")});
  Say({"milk_scoop"});
}

/// The tin, then the bottle.
Ref<Collider> MakeMilkPopup::SpoonsNextTarget() const { return Tool("SpoonTool")->colliders.at(havePowder_ ? 1 : 0); }

bool MakeMilkPopup::NeedsArrow(Ref<Collider> target) const {
  return waterEnd_ ? target == SpoonsNextTarget() : !canAdd_;
}

Routine MakeMilkPopup::OnToolSpoonHover(Ref<CollisionTriggerTool> spoon) {
  if (spoon->currentCollider != SpoonsNextTarget()) co_return;
  HideHandTip();
  co_await (havePowder_ ? Sprinkle(spoon) : Scoop(spoon));
  if (powderTimes_ == kSpoonfuls) co_return co_await OfferShaking();

  co_await SendHome(spoon);
  // Flipped before the hint and the voice, which both depend on it. The first scoop leads to
  // milk_sprinkle, the first sprinkling to milk_spoons_1; after the third, the routine has already
  // left for OfferShaking.
  havePowder_ = !havePowder_;
  ShowHandTip(spoon, SpoonsNextTarget());
  Say({havePowder_ ? "milk_sprinkle" : "milk_spoons_" + std::to_string(powderTimes_)});
}

Routine MakeMilkPopup::Scoop(Ref<CollisionTriggerTool> spoon) {
  co_await OnToolMoveHover(spoon, {.offset = {0.5f, 1, -1}, .angle = 60});
  PlayTool("pull");
  After(0.1f, [this] { InBottom("SpoonTool/P")->Get<Image>()->color = Color::White(); });
  co_await Rotate(spoon, 0.f, 0.3f);
}

Routine MakeMilkPopup::Sprinkle(Ref<CollisionTriggerTool> spoon) {
  co_await OnToolMoveHover(spoon, {.offset = {0.7f, 2, -1}, .angle = 60});
  const Ref<Node> grains = InBottom("SpoonTool/powderPS");
  grains->SetActive(true);
  PlayTool("add_powder");
  // powderTimes_ is still the count before this spoon, so it picks children 0, 1 and 2 in turn.
  Fade(InBottom("BottleTool/powder")->Child(powderTimes_)->Get<Image>(), 1, 1);
  co_await Fade(InBottom("SpoonTool/P")->Get<Image>(), 0, 1);
  grains->SetActive(false);
  ++powderTimes_;
  React(animBody);
}

// Shaking

Routine MakeMilkPopup::OfferShaking() {
  const Ref<Node> bottle = InBottom("BottleTool");
  Retire(Tool("SpoonTool"));
  co_await DoMoveAway(InBottom("Powder"));
  InBottom("BottleTool/Stopper")->SetActive(true);
  MoveLocalY(InBottom("BottleTool/Stopper"), 120, 0.5f).Relative().From().SetEase(Ease::OutBounce);
  PlayTool("knock", 0.2f);
  Scale(bottle, 1.3f, 0.5f);
  co_await MoveLocalY(bottle, 0, 0.5f);
  OfferTap(bottle->Get<Button>(), {"36"});  // "That's three! Tap the bottle to shake it!"
}

// Each shake moves 0.33 of alpha from the water to the mixed layer. If that layer starts clear, it
// stands at 0.33 and then 0.66, and the bottle is offered again; the third shake brings 0.99, past
// the 0.95 asked for below.
Routine MakeMilkPopup::OnClicBottlet(Ref<Button> bottle) {
  TakeTap(bottle);
  Fade(BottleLayer("water"), -kMixedByOneShake, 1).Relative();
  Fade(BottleLayer("hun"), kMixedByOneShake, 1).Relative();
  PlayTool("shake");
  InBottom("BottleTool/shake")->Get<ParticleSystem>()->Play();
  React(animBody);
  ShakeRotation(bottle, {.strength = {0, 0, 14}}, 1);
  // The fades were begun first and last as long as this, so the alpha read below is the finished
  // one.
  co_await ShakePosition(bottle, {.strength = {20, 20, 0}}, 1);
  if (BottleLayer("hun")->color.a < 0.95f) {
    co_return OfferTap(bottle);
  }

  InBottom("BottleTool/water")->SetActive(false);
  InBottom("BottleTool/powder")->SetActive(false);
  PlayTool("lid2");
  co_await ToolJumpIn(InBottom("BottleTool/0"), {.delay = 0.1f});
  animBody->PlayAnimation("yum", 1);
  React(keeper);
  PlayTool("baby_smile");
  DelayFinish(&GameViewController::OnEndOfMakeMilk, 1.5f);
}

void MakeMilkPopup::OnToolLightTool(Ref<CollisionTriggerTool> light) {
  const Ref<Collider> spot = light->currentCollider;
  PlayRubbing("Sounds/LV1/cure");
  if (!Rub(spot->Get<Image>()->color, -0.5f)) return;
  // Must come before the removal, which destroys the spot.
  Celebrate(spot);
  light->RemoveCurrentCollider({}, TargetRemoval::Destroy);
  if (--hurtCount_ > 0) return;
  Sparkle()->Play();
  light->SetDragEnable(false);
  DelayFinish();
}

}  // namespace tavi::Level1
