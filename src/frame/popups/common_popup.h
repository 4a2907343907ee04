#pragma once

#include "engine/motion/tween.h"
#include "frame/popups/base_pop_up.h"

namespace tavi {

class ParticleSystem;

/// A popup with hands that show the child what to do, and a burst for when it is done. Places are in the world.
class CommonPopup : public BasePopUp {
 public:
  /// The hand drags from start to end, again and again.
  virtual void ShowHandTip(Vec3 start, Vec3 end, float during);
  virtual void HideHandTip();
  virtual void ShowClickTip(Vec3 pos);
  virtual void HideClickTip() { clickTip->SetActive(false); }
  virtual void PlayParticle(Vec3 pos);

  Ref<Node> handTip, clickTip;
  Ref<ParticleSystem> particle;

 protected:
  void Created() override;

 private:
  Tween handTipLoop_;
};

}  // namespace tavi
