/*
 * Finds the hint hands in the popup's template and plays the burst with its sound.
 */
#include "frame/popups/common_popup.h"

#include "engine/motion/particle_system.h"
#include "engine/scene/describe.h"
#include "frame/audio/audio_manager.h"

namespace tavi {

TAVI_COMPONENT(CommonPopup, BasePopUp) {
  TAVI_FIELDS(particle);
  TAVI_METHODS(HideHandTip, HideClickTip);
}

void CommonPopup::Created() {
  // These paths must match the node names in each template that uses this class.
  handTip = node()->Find("Container/Content/Help/HandUITip");
  clickTip = node()->Find("Container/Content/HandClickTip");
}

void CommonPopup::PlayParticle(Vec3 pos) {
  // Moved before it plays, so that the burst starts at the new place.
  particle->node()->SetPosition(pos);
  particle->Play();
  PlaySound("UI/shiny");
}

}  // namespace tavi
