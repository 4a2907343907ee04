#pragma once

#include <optional>

#include "engine/ui/graphic.h"
#include "frame/particles/particle2d.h"

namespace tavi {

/// Runs a Particle2D on its node and draws it. Without a picture, in the config or the material, it does nothing.
template <class Base>
class Particle2DHost : public Base {
 public:
  void Play();
  /// Without `clear`, the live particles finish their lives.
  void Stop(bool clear);
  /// Starts over from `configValues`.
  void ResetParticle();
  void Init();
  void UpdateParticles();

  /// Null until it is initialised, before its first frame.
  Particle2D* Emitter() { return emitter_ ? &*emitter_ : nullptr; }
  TexturePtr mainTexture() const;
  void Draw(Brush& brush) override;

  Particle2DConfig configValues;
  ParticleSystem::Space simulationSpace = ParticleSystem::Space::World;
  float speedScale = 1;
  bool playOnCreate = true;
  float delayPlay = 0;
  bool prewarm = false;
  bool autoRemove = false;  ///< Destroys the node when a single run is over.

 protected:
  void Begin() override;
  void Tick() override;

 private:
  std::optional<Particle2D> emitter_;
};

extern template class Particle2DHost<Drawable>;
extern template class Particle2DHost<Graphic>;

/// In the world. Give its node a scale of 0.01 for a config in design pixels.
class Particle2DSystem final : public Particle2DHost<Drawable> {};

/// On a canvas.
class Particle2DCanvas final : public Particle2DHost<Graphic> {};

}  // namespace tavi
