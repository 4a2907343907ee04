/*
 * Sends fish out of their holes until enough have been tapped. MoleManager's loop activates a
 * node, which makes MoleCtrl start Move, and the fish then leaves either by itself or through a
 * tap. Each way lowers curFishNum once, through FishDisAppear or FindFish, and that count is what
 * lets the loop send the next one.
 */
#include "level4/mole.h"

#include "engine/core/random.h"
#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"
#include "frame/Bone2D/armature.h"
#include "frame/audio/audio_manager.h"
#include "level4/level_page_manager.h"
#include "levelframe/indicators/progress_indicator.h"
#include "tools/sprite/sprite_touch.h"

namespace tavi::Level4 {
namespace {

constexpr int kLooks = 5;
constexpr float kOutFor = 2;
constexpr float kSlide = 0.3f;

Ref<GameViewController> View() { return LevelPageManager::Instance->gameViewController; }

}  // namespace

TAVI_COMPONENT(MoleManager, Component) { TAVI_FIELDS(fish, aimtotal); }

Routine MoleManager::Game() { co_await CreatFishManager(); }

Routine MoleManager::CreatFishManager() {
  while (clickTotal < aimtotal) {
    // With two fish out there is none left to send, so the loop looks again a second later.
    if (curFishNum > 1) {
      co_await Seconds(1);
      continue;
    }
    const Ref<Node> chosen = fish.at(Random::Range(0, 2));
    // A tapped fish leaves the count at once but stays active for another 1.5 seconds while it
    // shrinks, so the count alone doesn't show that it is free.
    if (chosen->IsActiveSelf()) {
      co_await Seconds(1);
      continue;
    }
    chosen->SetActive(true);
    ++curFishNum;
    co_await Seconds(Random::Range(0.5f, 1.5f));
    co_await Seconds(1);
  }
}

void MoleManager::FindFish() {
  ++clickTotal;
  const Ref<ProgressIndicator> progress = View()->progress;
  progress->showProgress("fish");
  // The casts avoid a whole-number division: 3 of 5 gives 0.6 and not 0.
  progress->setProgress("fish", static_cast<float>(clickTotal) / static_cast<float>(aimtotal));
  --curFishNum;
}

TAVI_COMPONENT(MoleCtrl, Component) {
  TAVI_FIELDS(direction);
  TAVI_METHODS(OnClickFish);
}

Ref<SpriteTouch> MoleCtrl::Touch() const { return InChildren<SpriteTouch>(Search::All); }

void MoleCtrl::Enabled() {
  birthPos = node()->Position();
  index = Random::Range(0, kLooks);
  // Each look has a pair of animations, the even one for coming out and the odd one for being
  // tapped: look 3 uses 6 and 7.
  InChildren<Bone2D::Armature>()->PlayAnimationByIndex(2 * index);
  curMove_ = Start(Move());
}

void MoleCtrl::Disabled() {
  // A tapped fish ends at scale 0 and away from its hole, so both are put back for its next turn.
  node()->SetLocalScale(1);
  node()->SetPosition(birthPos);
}

Routine MoleCtrl::Move() {
  PlaySound("Tool/head");
  co_await tavi::Move(node(), node()->Position() + Out(), kSlide);
  View()->ShowHandClickTip(node());
  Touch()->SetEnabled(true);
  co_await Seconds(kOutFor);
  Touch()->SetEnabled(false);
  View()->HideHandClickTip();
  co_await tavi::Move(node(), node()->Position() - Out(), kSlide);
  MoleManager::Instance->FishDisAppear();
  node()->SetActive(false);
}

void MoleCtrl::OnClickFish() {
  View()->HideHandClickTip();
  Touch()->SetEnabled(false);
  InChildren<Bone2D::Armature>()->PlayAnimationByIndex(2 * index + 1);
  // Were Move to run on, it would reach FishDisAppear and lower the count a second time.
  curMove_.Stop();
  const Ref<MoleManager> manager = MoleManager::Instance;
  PlaySound(manager->clickTotal % 2 == 0 ? "Tool/monster" : "Tool/monster2");
  const Ref<GameViewController> view = View();
  Stagehand::PlayAt(view->pars.at(2), node());
  view->PlayMagicLoop();
  manager->FindFish();
  Scale(node(), 0, 0.5f).SetEase(Ease::Linear).SetDelay(1).OnComplete(this, [this] { node()->SetActive(false); });
}

}  // namespace tavi::Level4
