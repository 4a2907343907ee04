// Step 1 goes on: gel, soap, shower, towel, and three garments from the washing line.

#include <algorithm>
#include <array>

#include "engine/core/random.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/loader.h"
#include "frame/audio/audio_manager.h"
#include "level1/game_view_controller.h"
#include "levelframe/indicators/progress_indicator.h"
#include "tools/sprite/sprite_touch.h"

namespace tavi::Level1 {
namespace {

using Bone2D::Armature;

// Blobs that the soap must lay, and that the shower must then take away one by one.
constexpr int kFullLather = 30;
// Thirty blobs at this pace make lathering, and rinsing likewise, last about three seconds at the
// least.
constexpr float kSecondsPerBlob = 0.1f;
constexpr float kWettingSpeed = 0.3f;
// Alpha lost in a second, so a fully wet slot takes 2.5 seconds of rubbing.
constexpr float kDryingSpeed = 0.4f;
constexpr float kDropsWhenWet = 30;  // A second, shaken from the towel.

// In dressing order; the garment of curAnimbabyIndex_ n has its line at n - 1.
constexpr std::array kGarmentLines{"level1/vest", "level1/skirt", "level1/bow"};

/// The slots of stage n are "infantn_1", "infantn_2" …; stage 1 is the towel.
void ShowOutfit(Armature& baby, int stage, bool shown) {
  const std::string prefix = "infant" + std::to_string(stage) + "_";
  // Pieces are counted from 1 until a name is not found, so a gap in the numbering would leave the
  // later pieces untouched.
  for (int piece = 1; const Ref<RigSlot> slot = baby.FindSlot(prefix + std::to_string(piece)); ++piece) {
    slot->SetDisplayIndex(shown ? 0 : -1);
  }
}

}  // namespace

Routine GameViewController::OnToolShowerGelHover(Ref<CollisionTriggerTool> gel) {
  HideHandTip();
  co_await OnToolMoveHover(gel, {.offset = {1, 0.5f}, .during = 0.3f, .angle = 45});
  gel->InChildren<Armature>()->PlayAnimation("2_work");
  gel->InChildren<ParticleSystem>()->Play();
  PlayTool("shampoo_pour");
  PlayTool("shampoo_pour", 0.5f);
  co_await Seconds(1);

  const Ref<CollisionTriggerTool> soap = SceneTool("SoapTool");
  soap->InChildren<ParticleSystem>()->Play();
  // The soap can be dragged only once the gel has gone, so the two tools are not in play together.
  co_await Retire(gel);
  soap->drager()->SetEnabled(true);
  ShowHandTip(soap, soap->colliders[0]);
  PlayVo("level1/soap");
}

Routine GameViewController::OnToolSoapHover(Ref<CollisionTriggerTool> soap) {
  HideHandTip();
  progress->showProgress("soap");
  // The thirtieth blob only fills the bar; it is the next hover that leads on to the shower.
  if (paoNum_ >= kFullLather) co_return co_await OfferShower(soap);

  PlayRubbing("Tool/wipe");
  React(animBaby, "soaped", "5_standby");
  // Sound and reaction come before this gate, so they answer each hover while the foam grows at
  // its own pace.
  if (!FoamMayChange()) co_return;
  AddFoam(soap->node()->Position() + Vec3(0, 0, -1));
  const float lathered = static_cast<float>(paoNum_) / kFullLather;
  progress->setProgress("soap", lathered);
  // The sand fades as the foam builds up: at 15 blobs the bar stands at 0.5 and the sand is half
  // transparent.
  animBaby->GetSlot("sand")->color.a = 1 - lathered;
  // Comes at blobs 5, 15 and 25.
  if (paoNum_ % 10 == 5) PlayTool("baby_smile");
}

/// True at most once in kSecondsPerBlob, however fast the finger moves.
bool GameViewController::FoamMayChange() {
  // Takes the permit and shuts the gate in one step; the timer opens it again. Soap and shower
  // share it, so callers should ask only when they will change the foam.
  if (!std::exchange(canInitPao_, false)) return false;
  After(kSecondsPerBlob, [this] { canInitPao_ = true; });
  return true;
}

void GameViewController::AddFoam(Vec3 place) {
  // The count and the children of "Pao" must change together, as the shower removes one child for
  // each count it takes off.
  ++paoNum_;
  const Ref<Node> blob = Instantiate(perfabsPao, bg->Find("Pao"));
  blob->SetPosition(place);
  blob->SetLocalScale(0);
  Scale(blob, Random::Range(0.7f, 1.1f), 0.25f).SetEase(Ease::OutBack);
}

Routine GameViewController::OfferShower(Ref<CollisionTriggerTool> soap) {
  soap->InChildren<ParticleSystem>()->Stop();
  Celebrate(kCared, soap);
  React(keeperBath);
  co_await Retire(soap);
  // Waits for the shower to arrive before the voice asks for it.
  co_await ObsDomoveInAndWait(SceneTool("ShowerTool"), {.aim = bg->Find("Pao")});
  PlayVo("level1/shower");
}

void GameViewController::OnToolShowerStart(Ref<CollisionTriggerTool> shower) {
  shower->Get<Armature>()->PlayAnimation("spray");
}

void GameViewController::OnToolShowerEnd(Ref<CollisionTriggerTool> shower) {
  shower->Get<Armature>()->PlayAnimation("idle");
}

Routine GameViewController::OnToolShowerHover(Ref<CollisionTriggerTool> shower) {
  HideHandTip();
  progress->showProgress("water");
  // The count that the soap raised now runs down; at zero the rinsing is over.
  if (paoNum_ <= 0) co_return co_await OfferTowel(shower);

  PlayRubbing("Tool/bath_water", 0.5f);
  React(animBaby, "rinsed", "5_standby");
  for (const char* slot : {"face_water", "body_water"}) {
    // Scaled by the frame's time and not held by the foam gate, so the water thickens evenly
    // between blobs.
    animBaby->GetSlot(slot)->color.a += kWettingSpeed * Time::Delta();
  }
  if (!FoamMayChange()) co_return;
  --paoNum_;
  Destroy(bg->Find("Pao")->Child(0));
  // With 12 blobs left of 30 the bar shows 0.6.
  progress->setProgress("water", 1 - static_cast<float>(paoNum_) / kFullLather);
}

Routine GameViewController::OfferTowel(Ref<CollisionTriggerTool> shower) {
  const Ref<SpriteRenderer> splashes = bg->Find("waterT")->Get<SpriteRenderer>();
  shower->SetDragEnable(false);
  // The drag has just been cut short, so the spray is put back to idle from here.
  OnToolShowerEnd(shower);
  // Makes all three fully opaque, however far the wetting had come, so that the towel starts from
  // the same alpha on face, body and splashes.
  splashes->color = animBaby->GetSlot("face_water")->color = animBaby->GetSlot("body_water")->color = Color::White();
  StopSounds();
  Celebrate(kRinsed, splashes);
  React(keeperBath);
  co_await Retire(shower);
  PlayVo(20);  // "Rub the towel on Tavi to dry her!"
  ObsDomoveInAndWait(SceneTool("TowelTool"), {.aim = splashes, .punch = false});
}

Routine GameViewController::OnToolTowelHover(Ref<CollisionTriggerTool> towel) {
  HideHandTip();
  progress->showProgress("Towel");
  React(animBaby, "rubbed", "5_standby");
  // OnWipeHover is given the face's colour alone; this step dries the body at the same speed and
  // takes splashes, bar and drops from the body's alpha. At an alpha of 0.5 the bar is at half and
  // 15 drops fall a second.
  const auto dryTheRest = [this, towel] {
    Color& body = animBaby->GetSlot("body_water")->color;
    Rub(body, -kDryingSpeed);
    bg->Find("waterT")->Get<SpriteRenderer>()->color = body;
    progress->setProgress("Towel", 1 - body.a);
    towel->hoverParticle->rate = kDropsWhenWet * body.a;
  };
  co_await OnWipeHover(towel, animBaby->GetSlot("face_water")->color,
                       {.speed = -kDryingSpeed, .onStep = {this, dryTheRest}});

  PlayMagicLoop();
  React(keeperBath);
  // The bathing figure gives way to the dressing view: the mask comes up and animBaby is hidden
  // before "baby" grows to full size.
  blackMask->SetActive(true);
  animBaby->node()->SetActive(false);
  co_await Scale(bg->Find("baby"), 1, 0.5f);
  PlayVo(22);  // "Now, the finishing touch!"
  OfferGarment();
}

void GameViewController::OfferGarment() {
  // The index counts from 1 here and must lie between 1 and 3: it picks the child of "baby" to
  // tap, and at() throws for a line outside the list.
  OfferTap(bg->Find("baby")->Child(curAnimbabyIndex_)->Get<SpriteTouch>());
  QueueVo(kGarmentLines.at(curAnimbabyIndex_ - 1));
}

Routine GameViewController::OnClickBabyCloth(Ref<SpriteTouch> garment) {
  PlayTool("click");
  TakeTap(garment);
  animBaby2->PlayAnimationByIndex(curAnimbabyIndex_, kBlend);
  Celebrate(kGarmentOn, garment);
  ShowOutfit(*animBaby2, curAnimbabyIndex_, false);
  // The index moves on between hiding and showing: after the first garment the pieces of
  // "infant1_" go and those of "infant2_" appear. After the third it is 4, which shows the last
  // outfit and ends the offers.
  ShowOutfit(*animBaby2, ++curAnimbabyIndex_, true);
  if (curAnimbabyIndex_ <= std::ssize(kGarmentLines)) co_return OfferGarment();

  // Shown before the dressing view closes, so that the dressed figure is already there when it has
  // gone.
  bg->Find("BabyDressed")->SetActive(true);
  co_await CloseDressing(bg->Find("baby"), 0.5f, Ease::InBack);  // Lingers, so that the bow is seen.
  EndStep(kBathStep);
}

}  // namespace tavi::Level1
