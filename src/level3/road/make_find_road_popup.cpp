/*
 * Runs a tap-only game as a chain of button handlers, where each one takes the tap, plays its
 * animations and then offers the next button. The necklace is tapped twice, and havefly_ tells the
 * two taps apart; the second leads to the vortex, the vortex to the tray of pieces, and the last
 * piece to ShowGem, which finishes the game. A piece is matched by node name between the tray,
 * "Island" and "Gaps" under the background, so the names in all three must agree.
 */
#include "level3/road/make_find_road_popup.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "frame/audio/audio_manager.h"
#include "frame/pages/block_layer.h"

namespace tavi::Level3 {

TAVI_COMPONENT(MakeFindRoadPopup, MiniGame) {
  TAVI_FIELDS(animNecklace, animIsland, animTavi);
  TAVI_METHODS(OnClickNecklace, OnClickVortex, OnClickIsland);
}

Routine MakeFindRoadPopup::Intro() {
  bottom->SetLocalScale(1);
  OfferTap(animNecklace->node()->InChildren<Button>(), {"road_necklace"});
  co_return;
}

void MakeFindRoadPopup::MagicTap(Ref<Button> btn) {
  PlayAt(par[kTapped], btn);
  PlayMagicLoop();
}

Routine MakeFindRoadPopup::PlayIsland(std::string_view animation) {
  // The wait is the animation's own length, so a caller that awaits this can start the next
  // animation without cutting this one short.
  animIsland->SetAnimation(std::string(animation), false);
  co_await Seconds(animIsland->FindAnimation(animation)->length);
}

Routine MakeFindRoadPopup::OnClickNecklace(Ref<Button> btn) {
  TakeTap(btn);
  MagicTap(btn);
  React(animTavi, havefly_ ? "cheer" : "clap");
  if (!havefly_) {
    co_await Seconds(0.5f);
    co_await MoveLocalY(animNecklace, 320, 1).SetEase(Ease::Linear);
    // This timer is not awaited, so the sound and the background's fill run alongside "2light"
    // below.
    After(2, [this] {
      AudioManager::Instance()->PlaySoundEffect("Sounds/lv3/necklace_show", 0.6f);
      Fill(InBg("bg0")->Get<Image>(), 0, 1.5f).SetEase(Ease::Linear);
    });
    co_await animNecklace->PlayThrough("2light");
    animNecklace->PlayAnimation("3standby");
    // Set before the button is offered again, so the next tap is sure to take the second branch.
    havefly_ = true;
    OfferTap(btn, {"road_again"});
    co_return;
  }
  AudioManager::Instance()->PlaySoundEffect("Sounds/lv3/magic_wave", 0.4f);
  PlayAt(par[kOpening], InBg("Vortex"));
  co_await PlayIsland("2spiral");
  par[kOpening]->Stop();
  animIsland->SetAnimation("3standby", true);
  const Ref<Button> vortex = InBg("Vortex")->Get<Button>();
  InBg("Vortex")->Get<Image>()->SetTakesHits(true);
  OfferTap(vortex);
  PlayVo(82);
}

Routine MakeFindRoadPopup::OnClickVortex(Ref<Button> btn) {
  TakeTap(btn);
  MagicTap(btn);
  PlaySound("Sounds/lv3/showup");
  React(animTavi, "surprised");
  co_await PlayIsland("4island");
  PlaySound("Sounds/lv3/split");
  co_await PlayIsland("6split");
  animIsland->SetAnimation("7standby", true);
  InBg("Gaps")->SetActive(true);
  const Ref<Node> tray = InBottom("Island");
  co_await Unpark(tray);
  OfferTap(tray->Child(0)->Get<Button>());
  PlayVo(83);
}

Vec3 MakeFindRoadPopup::GetEnableButton() const {
  // Pieces already placed are skipped, because OnClickIsland deactivates their buttons' nodes.
  for (const Ref<Node>& piece : InBottom("Island")->Children()) {
    if (piece->IsActive() && piece->Get<Button>()->IsEnabled()) return piece->Position();
  }
  return Vec3(0);
}

Routine MakeFindRoadPopup::OnClickIsland(Ref<Button> btn) {
  TakeTap(btn);
  // An optional lets the hold end early, once the piece has landed, rather than at the end of the
  // routine; ShowGem then takes a hold of its own.
  std::optional<BlockLayer::Hold> blocker(std::in_place);
  btn->node()->SetActive(false);
  PlayMagicLoop();
  const Ref<Node> place = InBg("Island")->Find(btn->node()->name);
  InBg("Gaps")->Find(btn->node()->name)->SetActive(false);
  place->Get<Image>()->color = Color(1);
  PlayAt(par[kPiecePlaced], place);
  // The resting place and size are saved first, because the next lines lay the picture over the
  // tray piece, at 0.8 of that piece's scale, and the tweens need them to bring it home.
  const Vec3 home = place->Position();
  const Vec3 size = place->LocalScale();
  place->SetLocalScale(btn->node()->LocalScale() * 0.8f);
  place->SetPosition(btn->node()->Position());
  Scale(place, size, 0.5f);
  co_await Move(place, home, 0.5f);
  --islandCount_;
  React(animTavi, "clap");
  blocker.reset();
  if (islandCount_ > 0) co_return ShowHandClickTip(GetEnableButton());
  co_await ShowGem();
}

Routine MakeFindRoadPopup::ShowGem() {
  // The pieces are whole again, and the game is won from here.
  const BlockLayer::Hold blocker;
  InBg("Island")->SetActive(false);
  InBg("Gaps")->SetActive(false);
  AudioManager::Instance()->PlaySoundEffect("Sounds/lv3/island_up", 0.5f);
  AudioManager::Instance()->PlaySoundEffect("Sounds/lv3/gem", 1, 1);
  After(1, [this] { par[kLanded]->Play(); });
  co_await PlayIsland("8gem");
  animIsland->SetAnimation("9standby", true);
  par[kGemShown]->Play();
  PlayMagicLoop();
  PlayVo("road_gem");
  React(animTavi, "cheer");
  co_await Seconds(0.5f);
  DelayFinish();
}

}  // namespace tavi::Level3
