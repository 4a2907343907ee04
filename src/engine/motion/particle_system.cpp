/*
 * Emits, moves and draws particles for a node. They are stored in a simulation space, which is the
 * node's own, the world's or that of a custom node, and Draw takes them to the world. LateTick
 * moves the old ones, drops the expired and then emits, so that new ones are not aged twice. A run
 * emits while emitting_ is set, and playing_ outlasts it until the last particle is gone. Play,
 * Stop and Clear reach all the systems that AllInChildren finds.
 */
#include "engine/motion/particle_system.h"

#include <cmath>

#include "engine/core/world_local.h"
#include "engine/graphics/brush.h"
#include "engine/scene/describe.h"
#include "engine/scene/node_build.h"

namespace tavi {
namespace {

constexpr float kSwaysPerSecond = 0.7f;

WorldLocal<RandomStream> seeds;

Vec2 Heading(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

// The phase is a fraction of a full turn, and keeps particles from swinging in unison.
float Wave(const Particle& particle, float perSecond) {
  return std::sin(2 * kPi * (particle.phase + particle.age * perSecond));
}

}  // namespace

TAVI_COMPONENT(ParticleSystem, Drawable) {
  TAVI_FIELDS(autoPlay, loop, duration, burst, rate, maxParticles, life);
  TAVI_FIELDS(space, area, radius, direction, spread, speed, gravity, drag, sway);
  TAVI_FIELDS(sprites, colors, size, angle, spin, alongPath, flutter, sizeOverLife, alphaOverLife);
  TAVI_METHODS(Play, Stop, Clear);
  type.Copied<&Self::unit>();
  type.Prepare<&Self::Prepare>();
}

void Read(const Data& data, Between& range, const Node& origin) {
  Vec2 ends;
  Read(data, ends, origin);
  range = {ends.x, ends.y};
}

void ParticleSystem::Prepare(NodeBuild& build) {
  unit = build.Unit();
  // Spawn multiplies by unit again, so the area is stored divided by it.
  if (build.area) area = build.area->Size() / unit;
}

// Each system has its own stream, so its later draws do not disturb those of another.
void ParticleSystem::Created() { random_ = RandomStream(seeds->Bits()); }

void ParticleSystem::Enabled() {
  if (autoPlay) StartRun();
}

void ParticleSystem::Disabled() {
  playing_ = emitting_ = false;
  particles_.clear();
}

void ParticleSystem::Play() {
  for (const Ref<ParticleSystem> layer : AllInChildren<ParticleSystem>()) {
    // A layer still emitting is not restarted; one that only has particles left over begins a new
    // run.
    if (!layer->emitting_) layer->StartRun();
  }
}

void ParticleSystem::Stop() {
  // Particles already out live on, as LateTick goes on while there are some.
  for (const Ref<ParticleSystem> layer : AllInChildren<ParticleSystem>()) layer->playing_ = layer->emitting_ = false;
}

void ParticleSystem::Clear() {
  for (const Ref<ParticleSystem> layer : AllInChildren<ParticleSystem>()) layer->particles_.clear();
}

void ParticleSystem::StartRun() {
  playing_ = emitting_ = burstDue_ = true;
  runTime_ = owed_ = 0;
}

void ParticleSystem::SetSimulationSpace(Ref<Node> custom) {
  // Taken before the space changes. Particles then go from the old space to the world and on to
  // the new one, and so stay where they are seen.
  const Affine before = SpaceToWorld();
  customSpace_ = custom;
  const Affine change = SpaceToWorld().Inverse() * before;
  for (Particle& particle : particles_) {
    particle.position = change.Point(particle.position);
    particle.velocity = change.Vector(particle.velocity);
  }
}

Affine ParticleSystem::SpaceToWorld() const {
  if (customSpace_) return customSpace_->ToWorld();
  return space == Space::Local ? node()->ToWorld() : Affine();
}

// The root of the determinant is the mean scale: a node stretched 4 by 1 counts as 2.
float ParticleSystem::PixelInWorld() const { return unit * std::sqrt(std::abs(node()->ToWorld().Determinant())); }

void ParticleSystem::LateTick() {
  const float seconds = Time::Delta();
  if (seconds == 0 || (!playing_ && particles_.empty())) return;
  const Affine worldToSpace = SpaceToWorld().Inverse();
  // Gravity points down in the world, so it is turned into the simulation space; a rotated node
  // does not tilt the fall.
  const Vec2 fall = worldToSpace.Vector({0, -gravity * PixelInWorld()}) * seconds;
  // Exponential, so that two half steps slow a particle as much as one whole step.
  const float keptSpeed = std::exp(-drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = particle.velocity * keptSpeed + fall;
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (emitting_) Emit(seconds, worldToSpace * node()->ToWorld());
  if (!emitting_ && particles_.empty()) playing_ = false;
}

// The fraction left in owed_ carries over. At a rate of 90 and a step of 1/60, 1.5 are owed: one
// spawns with an age of 0.5 / 90, and 0.5 waits.
void ParticleSystem::Emit(float seconds, const Affine& nodeToSpace) {
  if (std::exchange(burstDue_, false)) {
    for (int i = 0; i < burst; ++i) Spawn(nodeToSpace, 0);
  }
  // Each starts as old as it would be by now, so that a fast stream does not come in clumps.
  for (owed_ += rate * seconds; owed_ >= 1; owed_ -= 1) Spawn(nodeToSpace, (owed_ - 1) / rate);
  runTime_ += seconds;
  if (runTime_ < duration) return;
  runTime_ = 0;
  emitting_ = loop;
  // With a duration of 0 each step ends a run, so a looping system would otherwise burst every
  // step.
  burstDue_ = duration > 0;
}

void ParticleSystem::Spawn(const Affine& nodeToSpace, float age) {
  // At the limit a particle is dropped, not put off: Emit counts it as paid.
  if (std::ssize(particles_) >= maxParticles) return;
  // The spread is the whole angle: 30 round a direction of 90 gives 75 to 105.
  const Vec2 heading = Heading(direction + spread * random_.Range(-0.5f, 0.5f));
  const Vec2 inBox{random_.Range(-0.5f, 0.5f), random_.Range(-0.5f, 0.5f)};
  // The root spreads particles evenly over the disc; without it they would crowd at its centre.
  const float reach = radius * std::sqrt(random_.Range(0.f, 1.f));
  const Vec2 start = area * inBox + Heading(random_.Range(0.f, 360.f)) * reach;

  Particle& particle = particles_.emplace_back();
  particle.velocity = nodeToSpace.Vector(heading * Pick(speed) * unit);
  particle.position = nodeToSpace.Point(start * unit) + particle.velocity * age;
  particle.age = age;
  // At least one step, since Draw divides by it.
  particle.life = std::max(Pick(life), Time::kStep);
  particle.size = Pick(size);
  particle.angle = Pick(angle);
  particle.spin = Pick(spin);
  particle.phase = random_.Range(0.f, 1.f);
  particle.sprite = random_.Range(0, static_cast<int>(sprites.size()));
  if (!colors.empty()) particle.color = colors[random_.Range(0, static_cast<int>(colors.size()))];
}

void ParticleSystem::Draw(Brush& brush) {
  if (particles_.empty()) return;
  const Affine spaceToWorld = SpaceToWorld();
  const float pixel = PixelInWorld();
  for (const Particle& particle : particles_) {
    // The index was picked at birth, so it is checked against the list as it is now.
    if (particle.sprite >= std::ssize(sprites) || !sprites[particle.sprite]) continue;
    const Sprite& sprite = *sprites[particle.sprite];
    const float lived = particle.age / particle.life;
    float turn = particle.angle + particle.spin * particle.age;
    if (alongPath) {
      const Vec2 way = spaceToWorld.Vector(particle.velocity);
      // Turns the sprite's lower edge to the front: moving down adds 0 degrees, moving right adds
      // 90.
      turn += Degrees(std::atan2(way.x, -way.y));
    }
    // Divided by the sprite's width, so that size sets the drawn width whatever the picture's
    // resolution.
    const Vec2 xAxis = Heading(turn) * (particle.size * sizeOverLife.At(lived) * pixel / sprite.rect.width);
    // Flutter squeezes the height through zero to its mirror image and back, like a leaf turning
    // over.
    const Vec2 yAxis = Vec2(-xAxis.y, xAxis.x) * (flutter > 0 ? Wave(particle, flutter) : 1);
    // The swing builds up, so that a particle starts where it was emitted.
    const float swing = sway == 0 ? 0 : sway * pixel * Clamp01(2 * particle.age) * Wave(particle, kSwaysPerSecond);
    // The swing is added only here, in the world's x, and never enters the simulated position.
    brush.transform = {xAxis, yAxis, spaceToWorld.Point(particle.position) + Vec2(swing, 0)};
    brush.Picture(sprite, 1, particle.color.WithAlpha(particle.color.a * alphaOverLife.At(lived)));
  }
}

}  // namespace tavi
