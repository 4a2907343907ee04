/*
 * Turns broadcast messages into gesture hints and small effects at world points. The listeners are
 * held only while the component is enabled. Each showing goes through Place, and the field keeps
 * the visual that comes back, so later messages move the same one; the hide methods only
 * deactivate it.
 */
#include "levelframe/indicators/game_indicatior.h"

#include "engine/motion/particle_system.h"
#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"
#include "engine/scene/loader.h"
#include "frame/audio/audio_manager.h"
#include "frame/particles/particle2d_hosts.h"

namespace tavi {

TAVI_COMPONENT(TapIndicator, Component) { TAVI_FIELDS(area, finger); }
TAVI_COMPONENT(GameIndicatior, Component) { TAVI_FIELDS(tapIndicator, leanIndicator, starParticle, eatParticle); }

void GameIndicatior::Enabled() {
  Messenger::AddListener(EVENT_SHOW_TAP, this, &GameIndicatior::ShowTap);
  Messenger::AddListener(EVENT_HIDE_TAP, this, &GameIndicatior::HideTap);
  Messenger::AddListener(EVENT_SHOW_LEAN, this, &GameIndicatior::ShowLean);
  Messenger::AddListener(EVENT_HIDE_LEAN, this, &GameIndicatior::HideLean);
  Messenger::AddListener(EVENT_SHOW_STAR, this, &GameIndicatior::ShowStar);
  Messenger::AddListener(EVENT_SHOW_EAT_PARTICLE, this, &GameIndicatior::ShowEatParticle);
}

void GameIndicatior::Disabled() {
  Messenger::RemoveListener(EVENT_SHOW_TAP, this);
  Messenger::RemoveListener(EVENT_HIDE_TAP, this);
  Messenger::RemoveListener(EVENT_SHOW_LEAN, this);
  Messenger::RemoveListener(EVENT_HIDE_LEAN, this);
  Messenger::RemoveListener(EVENT_SHOW_STAR, this);
  Messenger::RemoveListener(EVENT_SHOW_EAT_PARTICLE, this);
}

// The reference is a copy and the method is const, so the caller must store the result in its
// field. Otherwise the next message would make another visual from the template.
Ref<Node> GameIndicatior::Place(Ref<Node> visual, std::string_view templateName, Vec3 position) const {
  if (!visual) visual = Instantiate(templateName, node());
  visual->SetActive(true);
  visual->SetPosition(position);
  return visual;
}

void GameIndicatior::ShowTap(Vec3 position) { tapIndicator = Place(tapIndicator, "TapIndicator", position); }

void GameIndicatior::HideTap() {
  if (tapIndicator) tapIndicator->SetActive(false);
}

void GameIndicatior::ShowLean(Vec3 position, bool directionRight) {
  leanIndicator = Place(leanIndicator, "LeanIndicator", position);
  const float mirror = directionRight ? -1 : 1;
  leanIndicator->SetLocalAngles({0, 0, 10 * mirror});
  RotateLocal(leanIndicator, 20, 0.5f).Relative().SetEase(Ease::InOutQuad).SetLoops(kForever, Loop::Yoyo);
  // The x scale is set outright rather than multiplied, so showing the same side twice does not
  // flip the device back. The y and z of the template are kept.
  const Vec3 scale = leanIndicator->LocalScale();
  leanIndicator->SetLocalScale({mirror, scale.y, scale.z});
}

void GameIndicatior::HideLean() {
  if (!leanIndicator) return;
  // The rocking loops for ever, so it has to be ended here; the next ShowLean sets the angle
  // afresh and starts a new one.
  KillTweens(leanIndicator);
  leanIndicator->SetActive(false);
}

void GameIndicatior::ShowStar(Vec3 position) {
  PlaySound("Sounds/Magic zing");
  starParticle = Place(starParticle, "CanvasStar", position)->Get<Particle2DCanvas>();
  starParticle->Play();
}

void GameIndicatior::ShowEatParticle(Vec3 position) {
  // A request during a running burst is dropped, so the burst is neither moved nor restarted
  // halfway. ShowStar has no such test and moves its star at each message.
  if (eatParticle && eatParticle->IsPlaying()) return;
  eatParticle = Place(eatParticle, "EatParticle", position)->Get<ParticleSystem>();
  eatParticle->Play();
}

}  // namespace tavi
