#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/record.h"

namespace tavi {

/// An emitter's settings, in its node's own units, seconds and radians. Each particle draws its value from up to a
/// variance to either side.
struct Particle2DConfig {
  enum class EmitterType { GRAVITY, RADIAL };

  SpritePtr sprite;  ///< Wins over `texture`.
  TexturePtr texture;
  EmitterType emitterType = EmitterType::GRAVITY;
  int maxParticles = 500;  ///< So many are emitted in one lifespan.
  float emitterXVariance = 0, emitterYVariance = 0;
  float defaultDuration = 1;  ///< Of the emission, unless it loops.
  bool isLooop = true;

  float lifespan = 2, lifespanVariance = 1.9f;
  float startSize = 70, startSizeVariance = 49.53f;
  float endSize = 10, endSizeVariance = 5;
  float emitAngle = -4.7123f, emitAngleVariance = -0.0349f;
  float startRotation = 0, startRotationVariance = 0;
  bool enableEndRotation = true;
  float endRotation = 0, endRotationVariance = 0;

  // GRAVITY: they fly off and are accelerated.
  float speed = 100, speedVariance = 30;
  float gravityX = 0, gravityY = 0;
  float radialAcceleration = 0, radialAccelerationVariance = 0;
  float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;

  // RADIAL: they circle from one radius to the other.
  float maxRadius = 100, maxRadiusVariance = 0;
  float minRadius = 0, minRadiusVariance = 0;
  float rotatePerSecond = 0, rotatePerSecondVariance = 0;

  Color startColor{1, 0.3593508f, 0, 0.6196079f}, startColorVariance = Color::Clear();
  Color endColor{1, 0.3593508f, 0, 1}, endColorVariance = Color::Clear();
  bool enableLifeColor = false;
  std::vector<Color> lifeColors;  ///< A further tint, spread evenly over the life.

  TAVI_RECORD(sprite, texture, emitterType, maxParticles, emitterXVariance, emitterYVariance, defaultDuration, isLooop,
              lifespan, lifespanVariance, startSize, startSizeVariance, endSize, endSizeVariance, emitAngle,
              emitAngleVariance, startRotation, startRotationVariance, enableEndRotation, endRotation,
              endRotationVariance, speed, speedVariance, gravityX, gravityY, radialAcceleration,
              radialAccelerationVariance, tangentialAcceleration, tangentialAccelerationVariance, maxRadius,
              maxRadiusVariance, minRadius, minRadiusVariance, rotatePerSecond, rotatePerSecondVariance, startColor,
              startColorVariance, endColor, endColorVariance, enableLifeColor, lifeColors)
};

}  // namespace tavi
