#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/pages/base_view.h"
#include "levelframe/view/tool_motion.h"

namespace tavi {

namespace Bone2D {
class Slot;
}
class CanvasDrag;
class Collider;
class LevelStoryBase;
class UIToolCompleteCheck;

/// What the drag hand points at: a world point, a node or component wherever it is by then, or nothing.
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

/// A level's "GameView": it counts the five steps, ends the level, and has the moves that the steps are made of. The
/// level's handlers are its described methods; see "levelframe/ui/wiring.h" for their names.
class BaseGameViewController : public BaseView {
 public:
  static constexpr int kStepCount = 5;

  /// Plays the start story. When it returns, the page brings the tool bar in.
  virtual Routine ShowStory() = 0;
  /// Celebrates a first-bar tool's step, and 1.8 s later marks it done. The fifth mark leads to OnAllToolsDone.
  void SetToolDone(Ref<Node> tool);
  /// Completes the level.
  virtual void OnGameDone();

  static void PlayTool(std::string_view name, float delay = 0);
  static void PlayVo(std::string_view name);
  static void PlayVo(int number) { PlayVo(std::to_string(number)); }

  /// These two bring a tool in from the side, to where it stands, and block input meanwhile.
  Tween ObsDomoveInAndWait(Ref<Node> tool, const Entrance& entrance = {});
  Tween ToolJumpIn(Ref<Node> tool, const Entrance& entrance = {});
  static Tween DoMoveAway(Ref<Node> tool) { return ToolMotion::MoveAway(tool); }
  static Routine OnToolMoveHover(Ref<CollisionTriggerTool> tool, HoverPose pose) {
    return ToolMotion::MoveOntoTarget(tool, pose);
  }
  /// For a hover handler: `co_await OnWipeHover(towel, drops->color, {.speed = -0.5f})`. The handler ends there at
  /// every stroke but the last; after that one it goes on, once the tool has left.
  Completion OnWipeHover(Ref<CollisionTriggerTool> tool, Color& picture, const Wipe& wipe);
  /// An empty slot gives no tween, so whoever awaits it goes straight on.
  static Tween DoFadeSlotColor(Ref<Bone2D::Slot> slot, Color to, float seconds);

  /// Gives a tool of `allToolsDic` every collider with `key` in its name for a target, with its "Arrow" if it has one.
  void SetupCollisionTriggerToolTarget(const std::string& toolName, std::string_view key);
  /// In pairs. Lists of different lengths do nothing.
  void SetupCollisionTriggerToolTarget(const std::vector<std::string>& toolNames, const std::vector<std::string>& keys);

  Ref<LevelStoryBase> startStory, finishStory;
  /// Each finished step unlocks the next tool.
  bool useToolInOrder = false;
  Ref<Node> bg;
  /// False while a rubbing sound plays.
  bool canPlay = true;

  // The level UI fills these two, in the scene's order and by node name.
  std::vector<Ref<UIToolCompleteCheck>> checkTools;
  std::map<std::string, Ref<CanvasDrag>> allToolsDic;
  std::vector<Ref<Collider>> allColliderTargets;

 protected:
  void Created() override;
  void Begin() override;
  /// Runs once.
  virtual void OnAllToolsDone() { Start(StartFinishStory()); }
  /// Plays the finish story, and ends by calling OnGameDone.
  virtual Routine StartFinishStory() = 0;

  /// Plays a sound unless `canPlay` is false, which it then is until the sound is over.
  void PlayRubbing(std::string_view sound);

 private:
  Routine CelebrateStep(Ref<Node> tool);
  void CountSteps();
  Tween ThenPoint(Tween arrival, Ref<Node> tool, Aim aim);

  bool allToolsDone_ = false;
};

}  // namespace tavi
