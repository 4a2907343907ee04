// Steps 3 to 5: the herb soak, the steam hut and the rub, each with its mini-game, and the finish.

#include "frame/audio/audio_manager.h"
#include "frame/util/skeleton_anim_extensions.h"
#include "level2/game_view_controller.h"
#include "levelframe/minigame/mini_game.h"
#include "levelframe/story/level_story.h"
#include "tools/drag/ui_tool_complete_check.h"

namespace tavi::Level2 {
namespace {

namespace Skeletons = GameUtils::SkeletonAnimExtensions;

/// The steam look: a robe, warm socks and nothing on the arms.
constexpr std::pair<const char*, int> kSteamLook[] = {
    {"Mtrousers1", 15}, {"MlegL0", 16},    {"MlegR0", 16},      {"Mbody0", 13},      {"MfootR0_1", 1},
    {"MfootL0_2", 1},   {"Mbody13_1", -1}, {"MsleevesL10", -1}, {"MsleevesR10", -1},
};

}  // namespace

void GameViewController::OnToolLegSpaClick(Ref<UIToolCompleteCheck> step) {
  HideHandClickTip();
  PlayVo(90);
  MiniGame::ShowForStep("MakeLegSpaPopup", step, &GameViewController::EndOfLegSpa);
}

void GameViewController::EndOfLegSpa() {
  tools[kLegSpaStep]->SetEnabled(false);
  Start(TellMidPassage(&GameViewController::EndOfTool3));
  After(0.2f, [this] { ShowMidStory(); });
  HideFirstBar();
}

void GameViewController::EndOfTool3() {
  ShowFirstBar();
  HideMidStory();
  SetToolDone(tools[kLegSpaStep]);
}

Routine GameViewController::OnToolSteamClick(Ref<UIToolCompleteCheck> step) {
  HideHandClickTip();
  if (animTaviSteam->GetSlot("Mtrousers1")->DisplayIndex() == 15) {
    MiniGame::ShowForStep("MakeSteamPopup", step, &GameViewController::OnEndOfHat);
    co_return;
  }
  step->SetTouchEnable(false);
  PlayTool("magic_12");  // As the sport tool's tap: the garden changes for her.
  co_await Scale(bg, 2, 0.3f);
  animTaviSteam->node()->SetActive(true);
  animTaviSports->node()->SetActive(false);
  animTaviSteam->PlayAnimation("standby2");
  co_await Scale(bg, 1, 0.3f);
  const Ref<CollisionTriggerTool> clothes = SceneTool("SteamClothesTool");
  ObsDomoveInAndWait(clothes, {.aim = clothes->colliders[0], .delay = 0.2f});
  QueueVo("level2/steam_clothes");
}

Routine GameViewController::OnToolSteamClothesHover(Ref<CollisionTriggerTool> clothes) {
  HideHandTip();
  co_await OnToolMoveHover(clothes, {});
  PlayAt(pars[kSteamClothesBurst], clothes);
  PlayMagicLoop();
  PlayVo("f_beautiful");
  clothes->node()->SetActive(false);
  DressForTheSteam();
  MiniGame::ShowForStep("MakeSteamPopup", clothes, &GameViewController::OnEndOfHat);
  checkTools[kSteamStep]->SetTouchEnable(true);
}

// She wears the same at the hut and in the story's steam passage.
void GameViewController::DressForTheSteam() {
  for (const auto& [slot, display] : kSteamLook) {
    animTaviSteam->ChangeSlotDisplayIndex(slot, display);
    Skeletons::ChangeSlotDisplay(skeAnim1, slot, display);
  }
}

// The towel of the hut, wrapped with the band over it: her bobbles and her own band are under it, as in the hut.
void GameViewController::WrapInTheTowel() {
  animTaviSteam->ChangeSlotDisplayIndex("MTowel", 0);
  animTaviSteam->ChangeSlotDisplayIndex("MHairTies", -1);
  animTaviSteam->GetSlot("MBathcap")->color = Color::Clear();
  if (!skeAnim1) return;  // The story has told its last passage.
  Skeletons::ChangeSlotDisplay(skeAnim1, "MTowel", 0);
  Skeletons::ChangeSlotDisplay(skeAnim1, "MHairTies", -1);
  Skeletons::GetSlot(skeAnim1, "MBathcap")->color = Color::Clear();
}

Routine GameViewController::OnEndOfHat() {
  animTaviSteam->PlayAnimation("standby");
  WrapInTheTowel();
  tools[kSteamStep]->SetEnabled(false);
  // A cap put on after the pencil, at three steps, told the steam passage and ended this step: the story is over.
  if (checkTools[kSteamStep]->Complete()) co_return;
  HideFirstBar();
  co_await Seconds(0.3f);
  Start(TellMidPassage(&GameViewController::EndOfTool4));
  co_await Seconds(0.2f);
  ShowMidStory();
  PlayTool("steam_2", 2);
  After(2, [this] { pars[kSteam]->Play(); });
}

void GameViewController::EndOfTool4() {
  pars[kSteam]->Stop();
  bg->SetLocalScale(1);
  ShowFirstBar();
  SetToolDone(tools[kSteamStep]);
}

void GameViewController::OnToolMassageClick(Ref<UIToolCompleteCheck> step) {
  HideHandClickTip();
  PlayVo(107);
  MiniGame::ShowForStep("MakeMassagePopup", step, &GameViewController::EndOfTool5);
}

void GameViewController::EndOfTool5() {
  tools[kMassageStep]->SetEnabled(false);
  SetToolDone(tools[kMassageStep]);
}

// A clothes tool that a scene may offer in place of the rub: Wenna's new dress.
Routine GameViewController::OnToolClothesHover(Ref<CollisionTriggerTool> clothes) {
  clothes->SetDragEnable(false);
  if (clothes->dragingParticle) clothes->dragingParticle->Stop();
  co_await Scale(clothes, 0, 0.5f);

  const Ref<ParticleSystem> wave = pars[kClothesWave];
  PlayAt(wave, clothes);
  PlaySound("Sounds/LV2/wave");
  co_await Move(wave, clothes->currentCollider->node()->Position(), 1);

  for (const char* part : {"MRbody", "MRskirtR", "MRskirtL"}) animWenna2->SetAttachment(part, part);
  pars[kClothesDone]->Play();
  PlayMagicLoop();
  co_await Seconds(0.5f);
  PlayVo("f_wenna_cool");
  Skeletons::PlayAnimation(animWenna2, "2end", Callback<>());
  co_await Seconds(1.5f);
  SetToolDone(tools[kMassageStep]);
}

}  // namespace tavi::Level2
