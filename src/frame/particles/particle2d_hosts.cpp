/*
 * Ties an emitter to the life of a node: Begin sets it up through Init, Tick advances it while it
 * plays, and Draw hands it the brush. The emitter exists only once Init has found a texture, so
 * the other methods test for it first. The simulation space is handed over again at each update,
 * the config only in Init.
 */
#include "frame/particles/particle2d_hosts.h"

#include "engine/scene/describe.h"

namespace tavi {

TAVI_COMPONENT(Particle2DSystem, Drawable) {
  TAVI_FIELDS(configValues, simulationSpace, speedScale, playOnCreate, delayPlay, prewarm, autoRemove);
  TAVI_METHODS(Play, Stop, ResetParticle);
}
TAVI_COMPONENT(Particle2DCanvas, Graphic) {
  TAVI_FIELDS(configValues, simulationSpace, speedScale, playOnCreate, delayPlay, prewarm, autoRemove);
  TAVI_METHODS(Play, Stop, ResetParticle);
}

template <class Base>
TexturePtr Particle2DHost<Base>::mainTexture() const {
  if (configValues.sprite) return configValues.sprite->texture;
  if (configValues.texture || !this->material) return configValues.texture;
  return this->material->GetTexture("_Image");
}

template <class Base>
void Particle2DHost<Base>::Begin() {
  Init();
  if (playOnCreate && delayPlay > 0) this->Invoke("Play", delayPlay);
}

template <class Base>
void Particle2DHost<Base>::Init() {
  // Written back so that the emitter finds the picture in the config even when it came from the
  // material.
  configValues.texture = mainTexture();
  if (!configValues.texture) return;
  if (!emitter_) emitter_.emplace();
  emitter_->simulationSpace = simulationSpace;
  // Starts at once only without a delay; with a delayPlay of 2 this passes false, and Begin
  // schedules Play instead.
  emitter_->Init(this->node(), playOnCreate && delayPlay <= 0);
  emitter_->SetParticle2DConfigVO(configValues, prewarm);
}

template <class Base>
void Particle2DHost<Base>::Play() {
  this->MakeReady();
  if (emitter_) emitter_->Play();
}

template <class Base>
void Particle2DHost<Base>::Stop(bool clear) {
  this->MakeReady();
  if (emitter_) emitter_->Stop(clear);
}

template <class Base>
void Particle2DHost<Base>::ResetParticle() {
  Stop(true);
  Init();
}

template <class Base>
void Particle2DHost<Base>::Tick() {
  if (!emitter_ || !emitter_->isPlaying()) return;
  UpdateParticles();
  if (autoRemove && !configValues.isLooop && emitter_->isOver() && !emitter_->isEmitting()) Destroy(this->node());
}

template <class Base>
void Particle2DHost<Base>::UpdateParticles() {
  if (!emitter_) return;
  emitter_->simulationSpace = simulationSpace;
  emitter_->AdvanceTime(Time::Delta() * speedScale);
}

template <class Base>
void Particle2DHost<Base>::Draw(Brush& brush) {
  if (emitter_ && emitter_->isPlaying()) emitter_->Draw(brush);
}

// The member bodies are in this file and the header declares these two extern, so a further base
// needs its own line here.
template class Particle2DHost<Drawable>;
template class Particle2DHost<Graphic>;

}  // namespace tavi
