#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/motion/curve.h"
#include "engine/motion/particle_system.h"
#include "frame/popups/base_pop_up.h"

namespace tavi {

class Image;
namespace Bone2D {
class Armature;
}

/// A prize wheel: one spin of 8 s, with particles, stops on one of five prizes, which pops and flies to the light. It
/// changes nothing else.
class FinishRewardPopUp final : public BasePopUp {
 public:
  /// Only while enabled, and only once: the button takes no more touches.
  void OnClickSpin();
  /// What the wheel is saying stops with it.
  void Close() override;
  void PlayParticles(bool play);
  /// The prize has been shown: what remains is to close.
  bool IsOver() const { return prizeShown_; }
  using BasePopUp::DelayCallFunc;

  Ref<Image> bg, btnSpin, spinContent;
  Ref<Node> content;  ///< Child k is prize k.
  Curve spinCurveEase;
  std::vector<Ref<ParticleSystem>> particles;
  Ref<Node> finishMask, lightImage;

  int _rewardIndex = 0;
  /// Shown and said as the wheel arrives, until the spin.
  Ref<Node> hand;
  std::string spinLine;
  /// Heard while the wheel turns.
  std::string spinSound;
  /// Once the prize is shown the hand taps the cross, and this says so.
  Ref<Node> closeBtn;
  std::string prizeLine;
  /// Who answers the prize with `watcherAnswer`, and then goes back to `watcherRest`.
  Ref<Bone2D::Armature> watcher;
  std::string watcherAnswer = "cheer", watcherRest = "idle";

 private:
  void OnShow() override;
  void Destroyed() override;
  void Say(std::string_view line);
  void ShowPrize();
  void PointAtTheCross();

  bool prizeShown_ = false;
  Ref<AudioSource> saying_, turning_;
};

}  // namespace tavi
