#include "level5/game_view_controller.h"

#include "bridge/plugin_manager.h"
#include "engine/scene/describe.h"
#include "frame/audio/audio_manager.h"
#include "level5/stories.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "tools/sprite/sprite_drag.h"
#include "tools/sprite/sprite_touch.h"

namespace tavi::Level5 {

TAVI_COMPONENT(GameViewController, LevelView) {
  TAVI_FIELDS(animBg, animTavi, conch, partP);
  TAVI_METHODS(EndOfTools1, EndOfTools2, OnEndConch);
  TAVI_METHODS(OnToolCakeClick, OnClickBottle, OnToolBottleHover, OnClickDew, OnClickPot, OnToolDrinkClick,
               OnToolTweezersHover);
  TAVI_METHODS(OnToolMirrorClick, OnSliverHover, OnClickBottle2, OnToolBottle2Hover, OnToolWandHover, OnClickShell,
               OnToolSilverBrushHover);
  TAVI_METHODS(OnToolConchClick, OnPickPearl, OnDropPearl, OnPearlHover);
  TAVI_METHODS(OnToolMapClick, OnClickMap, OnToolDropperHover, OnClickMogu, OnToolMatchHover, OnClickPearl);
}

Routine GameViewController::ShowStory() {
  co_await PlayStartStory();
  HideHandClickTip();
  bg->SetLocalScale(1);
  // Only the dew is touchable, and no hand points at the bar: the tool that glows is the next.
  OnStepUnlocked(kDewStep);
}

Routine GameViewController::StartFinishStory() {
  co_await Seconds(1.5f);
  PluginManager::Instance()->adsPlugin().ShowInterstitialWithLoading();
  HideFirstBar();
  UI()->RaiseTopButtons();
  co_await Seconds(0.5f);
  AudioManager::Instance()->PlayBgMusic(bgMusic_FinishStory);

  gaming->SetLocalScale(0);
  sceneTools->SetLocalScale(0);
  finishStory->node()->SetActive(true);
  co_await Seconds(0.6f);
  finishStory->OnPlayAnimationCallBack.Add(this, [this](Ref<Node>, std::string name) { OnStoryAnimation(name); });
  PlayTool("magic_choose");
  co_await PlayFinishStory();
}

void GameViewController::OnStoryAnimation(const std::string& animation) {
  if (animation == "247") PlayTool("break_glass", 6.6f);
}

void GameViewController::Cheer(Effect effect, Aim place) {
  PlayAt(pars.at(effect), place);
  PlayMagicLoop();
  TaviAnswers();
}

void GameViewController::TaviAnswers() { React(animTavi, "cheer", "idle"); }

Ref<ParticleSystem> GameViewController::Shine(std::string_view name) const {
  return partP->Find(name)->Get<ParticleSystem>();
}

}  // namespace tavi::Level5
