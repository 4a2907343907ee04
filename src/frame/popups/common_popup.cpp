#include "frame/popups/common_popup.h"

#include "engine/motion/particle_system.h"
#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "frame/audio/audio_manager.h"

namespace tavi {
namespace {

void ShowOnTop(Ref<Node> tip, Vec3 position) {
  tip->SetActive(true);
  tip->SetPosition(position);
  tip->SetAsLastSibling();
}

}  // namespace

TAVI_COMPONENT(CommonPopup, BasePopUp) {
  TAVI_FIELDS(particle);
  TAVI_METHODS(HideHandTip, HideClickTip);
}

void CommonPopup::Created() {
  handTip = node()->Find("Container/Content/Help/HandUITip");
  clickTip = node()->Find("Container/Content/HandClickTip");
}

void CommonPopup::ShowHandTip(Vec3 start, Vec3 end, float during) {
  handTipLoop_.Kill();
  ShowOnTop(handTip, start);
  const Ref<Image> hand = handTip->InChildren<Image>();
  hand->color = Color::White();
  handTipLoop_ = Sequence()
                     .Then(Fade(hand, 1, 0.2f))
                     .Then(Move(handTip, end, during).SetEase(Ease::OutSine))
                     .Then(Fade(hand, 0, 0.2f))
                     .Pause(0.2f)
                     .SetLoops(kForever);
}

void CommonPopup::HideHandTip() {
  handTipLoop_.Kill();
  handTip->SetActive(false);
}

void CommonPopup::ShowClickTip(Vec3 pos) { ShowOnTop(clickTip, pos); }

void CommonPopup::PlayParticle(Vec3 pos) {
  particle->node()->SetPosition(pos);
  particle->Play();
  PlaySound("UI/shiny");
}

}  // namespace tavi
