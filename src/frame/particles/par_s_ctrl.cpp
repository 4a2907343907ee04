#include "frame/particles/par_s_ctrl.h"

#include "engine/motion/particle_system.h"
#include "engine/scene/describe.h"

namespace tavi {

TAVI_COMPONENT(ParSCtrl, Component) {
  TAVI_FIELDS(target, speed);
  TAVI_METHODS(SetTarget);
  type.Method<Overload<>(&Self::Play)>("Play");
  type.Method<Overload<Ref<Node>>(&Self::Play)>("Play");
}
TAVI_COMPONENT(ParSCtrlPlus, ParSCtrl) {}
TAVI_COMPONENT(ParSFollow, ParSCtrl) {}

void ParSCtrl::SetTarget(Ref<Node> to) {
  target = to;
  Get<ParticleSystem>()->SetSimulationSpace(to);
}

void ParSCtrl::Play() {
  const Ref<ParticleSystem> system = Get<ParticleSystem>();
  if (!system->IsPlaying()) system->Play();
}

void ParSCtrl::Play(Ref<Node> to) {
  SetTarget(to);
  Play();
}

void ParSCtrl::Tick() {
  const Ref<ParticleSystem> system = Get<ParticleSystem>();
  if (!target || !system || !system->IsPlaying()) return;
  const Vec2 goal = Goal();
  for (Particle& particle : system->Particles()) particle.position = Lerp(particle.position, goal, speed);
}

void ParSFollow::Tick() {
  Play(target);
  ParSCtrl::Tick();
}

}  // namespace tavi
