#pragma once

#include "frame/popups/base_pop_up.h"
#include "frame/widgets/hand.h"

namespace tavi {

class ParticleSystem;

/// A popup with hands that show the child what to do, and a burst for when it is done. Places are in the world.
class CommonPopup : public BasePopUp {
 public:
  /// The hand drags from start to end, again and again.
  virtual void ShowHandTip(Vec3 start, Vec3 end, float during) { Hand::ShowDrag(handTip, start, end, during); }
  virtual void HideHandTip() { Hand::Hide(handTip); }
  virtual void ShowClickTip(Vec3 pos) { Hand::ShowAt(clickTip, pos); }
  virtual void HideClickTip() { Hand::Hide(clickTip); }
  virtual void PlayParticle(Vec3 pos);

  Ref<Node> handTip, clickTip;
  Ref<ParticleSystem> particle;

 protected:
  void Created() override;
};

}  // namespace tavi
