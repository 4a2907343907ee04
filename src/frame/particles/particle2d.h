#pragma once

#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/random.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/motion/particle_system.h"
#include "frame/particles/particle2d_config.h"

namespace tavi {

/// A point emitter: a pool of particles, and a mesh with a quad for each. It allocates only when its capacity is set,
/// and draws no numbers from the game's random stream.
class Particle2D {
 public:
  using EmitterType = Particle2DConfig::EmitterType;
  static constexpr float kEndless = std::numeric_limits<float>::max();
  static constexpr int kMaxCapacity = 16383;

  struct ParticleVO {
    Vec2 position;
    float scale = 1, rotation = 0;
    Color color;
    float currentTime = 0, totalTime = 0;
  };

  struct EmitterParticle : ParticleVO {
    Vec2 start, velocity;
    float radialAcceleration = 0, tangentialAcceleration = 0;
    float emitRadius = 0, emitRotation = 0;
    // Changes in a second.
    float emitRadiusDelta = 0, emitRotationDelta = 0, rotationDelta = 0, scaleDelta = 0;
    Color colorDelta;
  };

  Particle2D();

  /// `trans` is the node in whose space the mesh is drawn.
  void Init(Ref<Node> trans, bool isPlayOnCreate);
  /// With `prewarm`, a looping emitter starts full.
  void SetParticle2DConfigVO(Particle2DConfig config, bool prewarm = false);
  /// Without a duration it emits for as long as the config says.
  void Play(std::optional<float> duration = {});
  void Stop(bool clearParticles = false);
  void Clear() { live_ = 0; }
  /// Adds particles of random ages, as far as there is room.
  void Populate(int count);
  void AdvanceTime(float seconds);
  /// Gives up the pool, the mesh and the config.
  void Destroy() { *this = {}; }

  int capacity() const { return static_cast<int>(pool_.size()); }
  /// Also empties the pool.
  void SetCapacity(int count);
  int numParticles() const { return live_; }
  std::span<const EmitterParticle> particles() const { return std::span(pool_).first(live_); }
  bool isEmitting() const { return emissionTime > 0 && emissionRate > 0; }
  /// From the first play on, for good.
  bool isPlaying() const { return played_; }
  /// No particle is alive.
  bool isOver() const { return live_ == 0; }
  Particle2DConfig& config() { return config_; }
  float textureWidth() const { return PictureSize().x; }
  float textureHeight() const { return PictureSize().y; }

  /// Four vertices for each slot of the pool. Only the live particles' quads, which come first, are drawn.
  const Mesh& mesh() const { return mesh_; }
  void UpdateMesh();
  void UpdateUV();
  void SetVertex(int index, float x, float y) { mesh_.vertices.at(index).position = {x, y}; }
  void Draw(Brush& brush) const;

  float emissionRate = 10;  ///< In a second.
  float emissionTime = 0;   ///< Seconds left.
  float emitterX = 0, emitterY = 0;
  Color color;
  /// In World, GRAVITY particles stay behind when the node moves.
  ParticleSystem::Space simulationSpace = ParticleSystem::Space::World;
  Callback<> OnComplete;  ///< The emission is over and its last particle gone.

 private:
  float Vary(float value, float variance) { return value + variance * random_.Range(-1.f, 1.f); }
  Color Vary(Color value, Color variance);
  Vec2 PictureSize() const;
  bool LeavesTrail() const;

  void InitParticle(EmitterParticle& particle);
  void InitMotion(EmitterParticle& particle);
  void InitLook(EmitterParticle& particle);
  void AdvanceParticle(EmitterParticle& particle, float seconds) const;
  void Age(float seconds);
  void Emit(float seconds);
  void WriteQuads();

  Particle2DConfig config_;
  Ref<Node> host_;
  RandomStream random_;
  std::vector<EmitterParticle> pool_;
  Mesh mesh_;
  int live_ = 0;
  float frameTime_ = 0;  // Emission time carried over.
  bool played_ = false;
};

}  // namespace tavi
