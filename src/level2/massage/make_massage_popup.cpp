/*
 * Leads the rub through oil, mitt, six points, soap, shower and towel. Each step ends by putting
 * its tool away and bringing on the next one, so the order lives in these hand-overs and not in a
 * step counter. The rubbing handlers do a small piece of work per call, until a layer's alpha or a
 * count says that they are done. Soap and shower share paoNum: the one counts it up to 100, the
 * other back down to 0.
 */
#include "level2/massage/make_massage_popup.h"

#include "engine/scene/describe.h"
#include "engine/scene/loader.h"
#include "engine/ui/image.h"
#include "frame/Bone2D/armature.h"
#include "frame/audio/audio_manager.h"
#include "level2/game_view_controller.h"

namespace tavi::Level2 {
namespace {

// Points are numbered from 0, so 5 is the sixth; the number is also the index into the ball's
// colliders.
constexpr int kLastPoint = 5;
constexpr int kBubbles = 100;
// Seconds between two bubbles: a hundred of them take about 2.5 seconds at the least.
constexpr float kBubbleGap = 0.025f;
// Alpha per second: an opaque oil layer gets down to 0.1 after about 3 seconds of rubbing.
constexpr float kOilRate = 0.3f;
constexpr float kRinseRate = 0.3f;

}  // namespace

TAVI_COMPONENT(MakeMassagePopup, MiniGame) {
  TAVI_FIELDS(perfabsPao, animTavi);
  TAVI_METHODS(OnToolOilHover, OnToolWipeHover, OnToolPointHover, OnEndPointTool, OnToolSoapHover, OnToolShowerHover,
               OnToolTowelHover, StopMusic);
}

Routine MakeMassagePopup::Intro() {
  PointAgainWhenHome(bottom);
  DressLikeInTheGarden(animTavi);
  React(animTavi, "in");
  const Ref<CollisionTriggerTool> oil = Tool("OilTool");
  // Not awaited, so the line below is spoken while the bottle is still on its way.
  ObsDomoveInAndWait(oil, {.aim = oil->colliders[0], .delay = 0.2f});
  Say({"level2/oil"});
  co_return;
}

// Closed early: every sound but the music stops, and the oil opens a fresh game.
void MakeMassagePopup::OnGivenUp() {
  StopSounds();
  if (const Ref<LevelView> level = LevelView::Current()) level->OfferNextStep();
}

void MakeMassagePopup::StopMusic() { StopSounds(); }

// Each tool that rubs makes her giggle once, as it first touches her leg.
void MakeMassagePopup::Tickle() {
  if (!std::exchange(tickled_, true)) React(animTavi, "giggle");
}

void MakeMassagePopup::ShowYoyoTip(Vec3 start, Vec3 end, float during) {
  ShowYoyoHandTip(start, end, {.during = during});
}

// The oil

Routine MakeMassagePopup::OnToolOilHover(Ref<CollisionTriggerTool> oil) {
  HideHandTip();
  co_await OnToolMoveHover(oil, {.offset = {1, 0}});
  PlayTool("lid");
  oil->dragingParticle->Stop();
  const Ref<Bone2D::Armature> bottle = oil->InChildren<Bone2D::Armature>();
  bottle->PlayAnimation("pour");
  React(animTavi, "watch");
  // Runs beside the pouring clip awaited below, so that the drops and the puddle begin half a
  // second into it.
  After(0.5f, [this, oil] {
    const Ref<Node> drops = oil->node()->Find("Part");
    drops->SetActive(true);
    for (const float at : {0.f, 0.3f, 0.6f, 1.f}) PlayTool("water_drop", at);
    const Ref<Node> puddle = InBg("oil");
    // Read before the scale is set to 0, as the puddle grows back to this size.
    const Vec3 size = puddle->LocalScale();
    puddle->SetActive(true);
    puddle->SetLocalScale(0);
    Scale(puddle, size, 1.5f).OnComplete(drops, [drops] { drops->SetActive(false); });
  });
  co_await bottle->PlayThrough("pour");
  co_await DoMoveAway(oil);

  const Ref<Node> mitt = InBg("WipeTool");
  mitt->SetActive(true);
  ShowYoyoTip(mitt->Position() - Vec3(1, 0, 0), mitt->Position() + Vec3(1, 0, 0), 0.4f);
  Say({"level2/rub"});
}

Routine MakeMassagePopup::OnToolWipeHover(Ref<CollisionTriggerTool> mitt) {
  HideHandTip();
  PlayRubbing("Tool/stir");
  Tickle();
  Color& oil = Layer("oil")->color;
  // The two layers cross-fade at the same rate, by frame time. The last tenth is not rubbed out
  // but set outright below.
  oil.a -= kOilRate * Time::Delta();
  Layer("oil2")->color.a += kOilRate * Time::Delta();
  if (oil.a > 0.1f) co_return;

  oil = Color::Clear();
  Layer("oil2")->color = Color::White();
  PlayVo(108);
  React(animTavi, "smile");
  // Comes before the first wait: another call would find the oil clear and run this ending again.
  mitt->SetDragEnable(false);
  if (mitt->dragingParticle) mitt->dragingParticle->Stop();
  co_await Seconds(0.5f);
  tickled_ = false;
  co_await DoMoveAway(mitt);
  for (const char* part : {"redpoint", "Point", "PointTool"}) InBg(part)->SetActive(true);
  PointAt(1);
  PlayVo(109);
}

// The points, from her knee to her heel

void MakeMassagePopup::PointAt(int tip) {
  const Ref<Node> markers = InBg("Point");
  // Points from the marker before `tip` to `tip` itself, so `tip` must be at least 1: PointAt(3)
  // goes from child 2 to child 3.
  ShowHandTip(markers->Child(tip - 1), markers->Child(tip), 0.3f);
}

// A press on any other point than the next one only hides the hand.
void MakeMassagePopup::OnToolPointHover(Ref<CollisionTriggerTool> ball) {
  HideHandTip();
  // After the last point curTip is 6, so the range is tested before curTip is used as an index.
  if (curTip > kLastPoint || ball->currentCollider != ball->colliders[curTip]) return;
  // Point 0 is only the start and has no burst or wince. From point 1 on, the particles of the
  // point just left play as well.
  if (curTip > 0) {
    PlayAt(par[kPressed], ball->colliders[curTip]);
    ball->colliders[curTip - 1]->InChildren<ParticleSystem>()->Play();
    React(animTavi, "wince");
    PlayMagicLoop();
  }
  ball->TempRemoveCurrentCollider();
  // Pressing point 4 makes curTip 5, which turns on the last point before the hand shows the way
  // to it. Pressing point 5 makes it 6, and the step ends.
  if (++curTip == kLastPoint) ball->colliders[kLastPoint]->node()->SetActive(true);
  if (curTip > kLastPoint) {
    ball->SetDragEnable(false);
    ball->node()->SetActive(false);
    After(1, [this] { Start(ReCovery()); });
    return;
  }
  PointAt(curTip);
}

// Let go, the ball rests on the last point it reached.
void MakeMassagePopup::OnEndPointTool(Ref<CollisionTriggerTool> ball) {
  After(0.1f, [this, ball] {
    // curTip is the next point, so the ball goes one back: with curTip 3 it rests on point 2.
    // Before any press it rests on point 0.
    if (ball) ball->node()->SetPosition(ball->colliders[std::max(curTip - 1, 0)]->node()->Position());
  });
}

Routine MakeMassagePopup::ReCovery() {
  InBg("Point")->SetActive(false);
  const Ref<Node> spots = InBg("redpoint/Spots");
  spots->SetActive(true);
  // Only the image is turned off: the spots are under this node and would vanish with it.
  Layer("redpoint")->SetEnabled(false);
  for (const Ref<Image> spot : spots->AllInChildren<Image>()) {
    // Awaited inside the loop, so the spots fade one after the other, and the soap comes after the
    // last.
    co_await Fade(spot, 0, 0.5f);
    Celebrate(kSpotGone, spot);
  }
  PlayVo(110);
  React(animTavi, "smile");
  const Ref<CollisionTriggerTool> soap = Tool("SoapTool");
  ObsDomoveInAndWait(soap, {.aim = soap->colliders[0], .delay = 0.2f});
}

// Bubbles

bool MakeMassagePopup::BubbleGate() {
  // Tests and closes the gate in one go; the timer opens it again. However often the handlers
  // call, no more than one bubble passes in each gap.
  if (!std::exchange(canInitPao, false)) return false;
  After(kBubbleGap, [this] { canInitPao = true; });
  return true;
}

void MakeMassagePopup::HideBubbleBar() {
  progress->SetValue(0);
  HideProgress();
}

Routine MakeMassagePopup::OnToolSoapHover(Ref<CollisionTriggerTool> soap) {
  HideHandTip();
  // The hundredth bubble still fills the bar; the call after it ends the step. paoNum stays at 100
  // for the shower to count down.
  if (paoNum >= kBubbles) {
    HideBubbleBar();
    soap->SetDragEnable(false);
    tickled_ = false;
    co_await DoMoveAway(soap);
    ObsDomoveInAndWait(Tool("ShowerTool"), {.aim = InBg("Pao"), .delay = 0.2f});
    co_return;
  }
  PlayRubbing("Tool/wipe");
  Tickle();
  if (BubbleGate()) {
    ++paoNum;
    const Ref<Node> bubble = Instantiate(perfabsPao, InBg("Pao"));
    bubble->SetPosition(soap->node()->Position() + Vec3(0, 0, -1));
  }
  ShowProgress(static_cast<float>(paoNum) / kBubbles);
}

Routine MakeMassagePopup::OnToolShowerHover(Ref<CollisionTriggerTool> shower) {
  HideHandTip();
  Color& wet = Layer("waterT")->color;
  if (paoNum <= 0) {
    StopSounds();
    HideBubbleBar();
    shower->SetDragEnable(false);
    // A quick rinse can end before the layer is opaque: 2.5 seconds at 0.3 add only 0.75. The
    // towel needs it fully wet.
    wet = Color::White();
    tickled_ = false;
    co_await DoMoveAway(shower);
    ObsDomoveInAndWait(Tool("TowelTool"), {.aim = InBg("waterT"), .delay = 0.2f});
    Say({"level2/towel"});
    co_return;
  }
  PlayRubbing("Tool/bath_water");
  Tickle();
  if (BubbleGate()) {
    --paoNum;
    // Each bubble counted is a child of "Pao", so count and children must go down together. The
    // test for 0 above keeps this from asking an empty node for a child.
    Destroy(InBg("Pao")->Child(0));
  }
  wet.a += kRinseRate * Time::Delta();
  // The bar shows what is rinsed off: with 25 bubbles left it stands at 0.75.
  ShowProgress(1 - static_cast<float>(paoNum) / kBubbles);
}

Routine MakeMassagePopup::OnToolTowelHover(Ref<CollisionTriggerTool> towel) {
  HideHandTip();
  Tickle();
  co_await OnWipeHover(towel, Layer("waterT")->color, {.speed = -0.4f});
  PlayVo(112);
  Celebrate(kAllDone);
  React(animTavi, "cheer");
  DelayFinish(&GameViewController::EndOfTool5, 1.2f);
}

}  // namespace tavi::Level2
