#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levelframe/view/tool_motion.h"

namespace tavi {

namespace Bone2D {
class Armature;
}
class ParticleSystem;

/// What a hand points at: a world point, a node or component wherever it is by then, or nothing.
class Aim {
 public:
  Aim() = default;
  Aim(Vec3 point) : point_(point) {}
  template <class T>
  Aim(Ref<T> target) : target_(target) {}

  std::optional<Vec3> Point() const { return target_ ? target_->Position() : point_; }

 private:
  std::optional<Vec3> point_;
  Ref<Node> target_;
};

/// How a tool comes in.
struct Entrance {
  Aim aim;  ///< Once it has arrived, the hand shows the way from it to here.
  float delay = 0;
  bool punch = true;  ///< It swells for a moment on arrival. A jump always does.
};

/// One stroke of rubbing a picture in or out.
struct Wipe {
  float speed = 0;                  ///< Alpha in a second: above 0 the picture appears, otherwise it goes.
  std::string sound = "Tool/wipe";  ///< Never started while it still plays. Empty for none.
  Callback<> onStep;                ///< After each change of the alpha.
  bool moveAway = true;             ///< The tool leaves at the end.
};

/// What the steps of a level's view and of a mini-game are both made of.
class Stagehand {
 public:
  static void PlayTool(std::string_view name, float delay = 0);
  /// Cuts short the line before it.
  static void PlayVo(std::string_view name);
  static void PlayVo(int number) { PlayVo(std::to_string(number)); }
  /// Waits for the line before it to end.
  static void QueueVo(std::string_view name);
  static void QueueVo(int number) { QueueVo(std::to_string(number)); }
  /// PlayVo for the first, and QueueVo for the others.
  static void Say(std::vector<std::string> lines);
  /// Plays a sound unless `canPlay` is false, which it then is until the sound is over.
  void PlayRubbing(std::string_view sound, float volume = 1);
  /// Moves an effect there and plays it.
  static void PlayAt(Ref<ParticleSystem> effect, Aim place);
  /// A character answers what the child did, and one clip length after the last such call goes back to `rest`.
  static void React(Ref<Bone2D::Armature> who, std::string_view answer = "cheer", std::string rest = "idle");

  /// Sends a tool off the nearer side of the screen.
  virtual Tween DoMoveAway(Ref<Node> tool) { return ToolMotion::MoveAway(tool); }
  /// A wobble. A node that is wobbling already is left alone, and whoever awaits that call ends there.
  Completion Shake(Ref<Node> target, float changeScale, float during);

  /// For a hover handler: `co_await OnWipeHover(towel, drops->color, {.speed = -0.5f})`. The handler ends there at
  /// every stroke but the last. After that one the tool's dragging is off, and it goes on once the tool has left.
  Completion OnWipeHover(Ref<CollisionTriggerTool> tool, Color& picture, const Wipe& wipe);
  /// The colour's share of a stroke, without sound or tool. True when the picture has all but come or gone, which it
  /// then wholly has.
  static bool Rub(Color& picture, float speed);

  /// The `fadeDt` that blends an armature from one animation into the next.
  static constexpr float kBlend = 0.1f;

  /// False while a rubbing sound plays.
  bool canPlay = true;

 protected:
  explicit Stagehand(Owner self) : self_(self) {}
  ~Stagehand() = default;

  /// Once the tool has arrived, `hand` shows the way from it to the aim, if there is one.
  Tween ThenPoint(Tween arrival, Ref<Node> tool, Aim aim, Ref<Node> hand) const;

 private:
  Owner self_;
  Ref<Node> currentShakeTarget_;
};

}  // namespace tavi
