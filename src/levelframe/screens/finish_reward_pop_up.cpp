#include "levelframe/screens/finish_reward_pop_up.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "frame/Bone2D/armature.h"
#include "frame/audio/audio_manager.h"
#include "levelframe/view/stagehand.h"

namespace tavi {
namespace {

constexpr int kPrizes = 5;
constexpr float kSpinTime = 8;

}  // namespace

TAVI_COMPONENT(FinishRewardPopUp, BasePopUp) {
  TAVI_FIELDS(bg, btnSpin, spinContent, content, spinCurveEase, particles, finishMask, lightImage, hand, spinLine,
              spinSound, closeBtn, prizeLine, watcher, watcherAnswer, watcherRest);
  TAVI_METHODS(OnClickSpin);
}

void FinishRewardPopUp::OnShow() {
  BasePopUp::OnShow();
  if (hand) hand->SetActive(btnSpin->TakesHits());
  Say(spinLine);
}

void FinishRewardPopUp::Say(std::string_view line) {
  if (line.empty()) return;
  if (saying_) saying_->Stop();
  saying_ = AudioManager::Instance()->PlaySoundEffect(line);
}

void FinishRewardPopUp::Close() {
  if (saying_) saying_->Stop();
  if (turning_) turning_->Stop();
  BasePopUp::Close();
}

// Sounds outlive their scene, so a wheel that goes with it takes its line along.
void FinishRewardPopUp::Destroyed() {
  if (saying_) saying_->Stop();
  if (turning_) turning_->Stop();
}

void FinishRewardPopUp::OnClickSpin() {
  if (!IsEnabled() || !btnSpin->TakesHits()) return;
  _rewardIndex = Random::Range(0, kPrizes);
  btnSpin->SetTakesHits(false);
  if (hand) hand->SetActive(false);
  KillTweens(btnSpin->node());
  PlayParticles(true);
  if (!spinSound.empty()) turning_ = AudioManager::Instance()->PlaySoundEffect(spinSound);
  // Six turns clockwise, and 60° more for each prize.
  RotateLocal(spinContent->node(), -(2160.f + 60.f * static_cast<float>(_rewardIndex)), kSpinTime)
      .Relative()
      .SetEase(spinCurveEase)
      .OnComplete(this, &FinishRewardPopUp::ShowPrize);
}

void FinishRewardPopUp::ShowPrize() {
  const Ref<Node> prize = content->Child(_rewardIndex);
  Sequence(prize).Then(Scale(prize, 1.2f, 0.5f)).Then(Scale(prize, 1, 0.5f)).Call(this, [this, prize] {
    finishMask->SetActive(true);
    prize->SetParent(finishMask);
    Move(prize, lightImage->Position(), 0.5f);
    Scale(prize, 1.2f, 0.5f).OnComplete(this, [this] {
      prizeShown_ = true;
      if (watcher) Stagehand::React(watcher, watcherAnswer, watcherRest);
      PointAtTheCross();
    });
  });
}

// All that is left is to go back, which a child who cannot read would not guess.
void FinishRewardPopUp::PointAtTheCross() {
  if (hand && closeBtn) {
    hand->SetParent(closeBtn->Parent());  // In front of the cross.
    hand->SetPosition(closeBtn->Position());
    // The cross is in a top corner: the hand reaches for it from the middle, not from off the edge.
    const Vec3 size = hand->LocalScale();
    hand->SetLocalScale({closeBtn->LocalPosition().x > 0 ? -std::abs(size.x) : std::abs(size.x), size.y, size.z});
    hand->SetActive(true);
  }
  Say(prizeLine);
}

void FinishRewardPopUp::PlayParticles(bool play) {
  for (const Ref<ParticleSystem> system : particles) {
    if (play) {
      system->Play();
    } else {
      system->Stop();
    }
  }
}

}  // namespace tavi
