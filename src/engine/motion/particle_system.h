#pragma once

#include <span>
#include <vector>

#include "engine/core/random.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite.h"
#include "engine/motion/curve.h"

namespace tavi {

struct NodeBuild;

/// Each particle draws its own number from this. Scene data writes one number or `[least, most]`.
struct Between {
  float least = 0, most = least;
};
void Read(const Data& data, Between& range, const Node& origin);

struct Particle {
  Vec2 position, velocity;  ///< In the simulation space's own units.
  float age = 0, life = 0;
  float size = 0, angle = 0, spin = 0, phase = 0;
  Color color;
  int sprite = 0;
};

/// Sparkles, bubbles, steam and the like, in the world or on a canvas. Its settings are in design pixels, seconds and
/// degrees wherever it hangs, and grow with its node's scale. It draws no numbers from the game's random stream.
class ParticleSystem final : public Drawable {
 public:
  enum class Space { World, Local };

  // These three also reach the active systems below this one, so that an effect can have several layers.

  /// Does nothing while it is still emitting.
  void Play();
  /// Ends the emission. The live particles finish their lives.
  void Stop();
  /// Removes the live particles.
  void Clear();
  /// From Play until Stop, or until a single run's last particle is gone.
  bool IsPlaying() const { return playing_; }

  /// The live ones, oldest first. They may be moved.
  std::span<Particle> Particles() { return particles_; }
  /// Makes the particles live in that node's space, in place of `space`. Empty goes back to `space`.
  void SetSimulationSpace(Ref<Node> custom);

  void Draw(Brush& brush) override;
  void Prepare(NodeBuild& build);

  // When.
  bool autoPlay = false;  ///< Plays whenever it becomes active. Deactivation always stops and clears.
  bool loop = false;
  float duration = 0;  ///< Of one run's emission.
  int burst = 0;       ///< At the start of each run.
  float rate = 0;      ///< Particles a second.
  int maxParticles = 300;
  Between life{1};

  // Where and how fast.
  Space space = Space::World;
  Vec2 area;  ///< They start in this box (by default that of `at`), and up to `radius` from there.
  float radius = 0;
  float direction = 90;  ///< Anticlockwise from the node's x axis.
  float spread = 360;    ///< The whole width of the fan.
  Between speed;
  float gravity = 0;  ///< Down the screen, however the node is turned.
  float drag = 0;     ///< At 1, about two thirds of the speed goes in a second.
  float sway = 0;     ///< How far they swing from side to side.

  // Their look.
  std::vector<SpritePtr> sprites;  ///< Each particle takes one of these, and one of the colours.
  std::vector<Color> colors;
  Between size{32};  ///< The picture's width.
  Between angle, spin;
  bool alongPath = false;  ///< Turns the picture's bottom the way it flies.
  float flutter = 0;       ///< Turns over in a second, like falling paper.
  Curve sizeOverLife{1};
  Curve alphaOverLife{1, 1, 1, 0};

  float unit = 1 / kPixelsPerUnit;  ///< The node's units for one design pixel.

 protected:
  void Created() override;
  void Enabled() override;
  void LateTick() override;
  void Disabled() override;

 private:
  void StartRun();
  Affine SpaceToWorld() const;
  float PixelInWorld() const;
  float Pick(Between range) { return random_.Range(range.least, range.most); }
  void Emit(float seconds, const Affine& nodeToSpace);
  void Spawn(const Affine& nodeToSpace, float age);

  std::vector<Particle> particles_;
  RandomStream random_;
  Ref<Node> customSpace_;
  bool playing_ = false;
  bool emitting_ = false;
  bool burstDue_ = false;
  float runTime_ = 0;
  float owed_ = 0;  // The part of a particle that the rate has not yet made.
};

}  // namespace tavi
