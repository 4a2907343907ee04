#include "frame/particles/particle2d.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/world_local.h"

namespace tavi {
namespace {

constexpr float kDefaultRate = 10;
constexpr float kLeastSize = 0.1f;
constexpr std::array kQuadIndices{2, 1, 0, 0, 3, 2};
const std::array<Vec2, 4> kCorners{{{0, 1}, {0, 0}, {1, 0}, {1, 1}}};

WorldLocal<RandomStream> seeds;

Vec2 Heading(float radians) { return {std::cos(radians), std::sin(radians)}; }
Vec2 Across(Vec2 way) { return {-way.y, way.x}; }

Color Sample(const std::vector<Color>& gradient, float t) {
  if (gradient.empty()) return Color::White();
  const float place = Clamp01(t) * static_cast<float>(gradient.size() - 1);
  const auto key = static_cast<std::size_t>(place);
  return Lerp(gradient[key], gradient[std::min(key + 1, gradient.size() - 1)], place - std::floor(place));
}

}  // namespace

Particle2D::Particle2D() : random_(seeds->Bits()) {}

void Particle2D::Init(Ref<Node> trans, bool isPlayOnCreate) {
  host_ = trans;
  frameTime_ = emitterX = emitterY = 0;
  emissionRate = kDefaultRate;
  if (isPlayOnCreate) Play(kEndless);
}

void Particle2D::SetParticle2DConfigVO(Particle2DConfig config, bool prewarm) {
  config_ = std::move(config);
  emissionTime = config_.isLooop ? kEndless : config_.defaultDuration;
  SetCapacity(config_.maxParticles);
  if (config_.lifespan > 0) emissionRate = static_cast<float>(capacity()) / config_.lifespan;
  if (prewarm && config_.isLooop) AdvanceTime(std::max(0.f, Vary(config_.lifespan, config_.lifespanVariance)));
}

void Particle2D::SetCapacity(int count) {
  Clear();
  pool_.assign(std::clamp(count, 0, kMaxCapacity), {});
  UpdateMesh();
}

void Particle2D::Play(std::optional<float> duration) {
  played_ = true;
  if (emissionRate != 0) emissionTime = duration.value_or(config_.isLooop ? kEndless : config_.defaultDuration);
}

void Particle2D::Stop(bool clearParticles) {
  emissionTime = 0;
  if (clearParticles) Clear();
}

void Particle2D::Populate(int count) {
  for (const int wanted = live_ + std::min(count, capacity() - live_); live_ < wanted; ++live_) {
    EmitterParticle& particle = pool_[live_];
    InitParticle(particle);
    AdvanceParticle(particle, random_.Range(0.f, particle.totalTime));
  }
  WriteQuads();
}

void Particle2D::AdvanceTime(float seconds) {
  const bool wasRunning = live_ > 0 || emissionTime > 0;
  Age(seconds);
  if (emissionTime > 0) Emit(seconds);
  WriteQuads();
  if (wasRunning && live_ == 0 && emissionTime == 0) OnComplete();
}

void Particle2D::Age(float seconds) {
  for (int i = 0; i < live_;) {
    if (pool_[i].currentTime < pool_[i].totalTime) {
      AdvanceParticle(pool_[i++], seconds);
    } else {
      std::swap(pool_[i], pool_[--live_]);
    }
  }
}

void Particle2D::Emit(float seconds) {
  for (frameTime_ += seconds; frameTime_ > 0 && emissionRate > 0; frameTime_ -= 1 / emissionRate) {
    if (live_ == capacity()) continue;
    EmitterParticle& particle = pool_[live_];
    InitParticle(particle);
    if (particle.totalTime == 0) continue;
    AdvanceParticle(particle, frameTime_);
    ++live_;
  }
  if (emissionTime != kEndless) emissionTime = std::max(emissionTime - seconds, 0.f);
}

Color Particle2D::Vary(Color value, Color variance) {
  return {Vary(value.r, variance.r), Vary(value.g, variance.g), Vary(value.b, variance.b), Vary(value.a, variance.a)};
}

Vec2 Particle2D::PictureSize() const {
  if (config_.sprite) return config_.sprite->Size();
  return config_.texture ? config_.texture->Size() : Vec2(2);
}

bool Particle2D::LeavesTrail() const {
  return host_ && simulationSpace == ParticleSystem::Space::World && config_.emitterType == EmitterType::GRAVITY;
}

void Particle2D::InitParticle(EmitterParticle& particle) {
  particle = {};
  particle.totalTime = std::max(Vary(config_.lifespan, config_.lifespanVariance), 0.f);
  if (particle.totalTime == 0) {
    particle.scale = 0;
    return;
  }
  InitMotion(particle);
  InitLook(particle);
}

void Particle2D::InitMotion(EmitterParticle& particle) {
  const Particle2DConfig& c = config_;
  const Vec2 origin{emitterX, emitterY};
  particle.start = LeavesTrail() ? -host_->ToWorld().Inverse().Point(origin) : origin;
  particle.position = {Vary(particle.start.x, c.emitterXVariance), Vary(particle.start.y, c.emitterYVariance)};
  const Vec2 heading = Heading(Vary(c.emitAngle, c.emitAngleVariance));
  particle.velocity = heading * Vary(c.speed, c.speedVariance);
  particle.radialAcceleration = Vary(c.radialAcceleration, c.radialAccelerationVariance);
  particle.tangentialAcceleration = Vary(c.tangentialAcceleration, c.tangentialAccelerationVariance);

  particle.emitRadius = Vary(c.maxRadius, c.maxRadiusVariance);
  particle.emitRadiusDelta = (Vary(c.minRadius, c.minRadiusVariance) - particle.emitRadius) / particle.totalTime;
  particle.emitRotation = Vary(c.emitAngle, c.emitAngleVariance);
  particle.emitRotationDelta = Vary(c.rotatePerSecond, c.rotatePerSecondVariance);
}

void Particle2D::InitLook(EmitterParticle& particle) {
  const Particle2DConfig& c = config_;
  const float perSecond = 1 / particle.totalTime;
  if (c.sprite || c.texture) {
    const float endScale = std::max(Vary(c.endSize, c.endSizeVariance), kLeastSize) / textureWidth();
    particle.scale = std::max(Vary(c.startSize, c.startSizeVariance), kLeastSize) / textureWidth();
    particle.scaleDelta = (endScale - particle.scale) * perSecond;
  }
  particle.color = Vary(c.startColor, c.startColorVariance);
  particle.colorDelta = (Vary(c.endColor, c.endColorVariance) - particle.color) * perSecond;
  particle.rotation = Vary(c.startRotation, c.startRotationVariance);
  if (c.enableEndRotation) {
    particle.rotationDelta = (Vary(c.endRotation, c.endRotationVariance) - particle.rotation) * perSecond;
  }
}

void Particle2D::AdvanceParticle(EmitterParticle& particle, float seconds) const {
  const float t = std::min(seconds, particle.totalTime - particle.currentTime);
  particle.currentTime = std::min(particle.currentTime + seconds, particle.totalTime);
  if (config_.emitterType == EmitterType::RADIAL) {
    particle.emitRotation += particle.emitRotationDelta * t;
    particle.emitRadius += particle.emitRadiusDelta * t;
    particle.position = Vec2(emitterX, emitterY) - Heading(particle.emitRotation) * particle.emitRadius;
  } else {
    const Vec2 away = particle.position - particle.start;
    const Vec2 outward = away / std::max(glm::length(away), 0.01f);
    particle.velocity += t * (Vec2(config_.gravityX, config_.gravityY) + outward * particle.radialAcceleration +
                              Across(outward) * particle.tangentialAcceleration);
    particle.position += t * particle.velocity;
  }
  particle.color = particle.color + particle.colorDelta * t;
  particle.scale += particle.scaleDelta * t;
  particle.rotation += particle.rotationDelta * t;
}

void Particle2D::UpdateMesh() {
  mesh_.vertices.assign(pool_.size() * kCorners.size(), {});
  mesh_.triangles.clear();
  for (int quad = 0; quad < capacity(); ++quad) {
    for (const int corner : kQuadIndices) mesh_.triangles.push_back(4 * quad + corner);
  }
  UpdateUV();
}

void Particle2D::UpdateUV() {
  // A sprite is shown mirrored.
  const Rect uv = config_.sprite ? config_.sprite->uv : Brush::kWholeTexture;
  const Rect cell = config_.sprite ? Rect{uv.Max().x, uv.y, -uv.width, uv.height} : uv;
  for (std::size_t i = 0; i < mesh_.vertices.size(); ++i) {
    mesh_.vertices[i].uv = cell.Min() + kCorners[i % kCorners.size()] * cell.Size();
  }
}

void Particle2D::WriteQuads() {
  const Vec2 offset = LeavesTrail() ? host_->ToWorld().Inverse().origin : Vec2();
  const Vec2 size = PictureSize();
  auto vertex = mesh_.vertices.begin();
  for (const EmitterParticle& particle : particles()) {
    Color tint = particle.color * color;
    if (config_.enableLifeColor && particle.totalTime > 0) {
      tint = tint * Sample(config_.lifeColors, particle.currentTime / particle.totalTime);
    }
    const Vec2 way = Heading(particle.rotation) * particle.scale;
    const Affine quad{way * size.x, Across(way) * size.y, offset + particle.position};
    for (const Vec2& corner : kCorners) {
      vertex->position = quad.Point(corner - 0.5f);
      vertex->color = tint;
      ++vertex;
    }
  }
}

void Particle2D::Draw(Brush& brush) const {
  const TexturePtr& texture = config_.sprite ? config_.sprite->texture : config_.texture;
  brush.Triangles(texture.get(), mesh_.vertices, std::span(mesh_.triangles).first(live_ * kQuadIndices.size()));
}

}  // namespace tavi
