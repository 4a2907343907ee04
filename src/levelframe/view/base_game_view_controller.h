#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "frame/pages/base_view.h"
#include "levelframe/view/stagehand.h"

namespace tavi {

namespace Bone2D {
class Slot;
}
class CanvasDrag;
class Collider;
class LevelStoryBase;
class UIToolCompleteCheck;

/// A level's "GameView": it counts the five steps, ends the level, and has the moves that the steps are made of. The
/// level's handlers are its described methods; see "levelframe/ui/wiring.h" for their names.
class BaseGameViewController : public BaseView, public Stagehand {
 public:
  static constexpr int kStepCount = 5;

  /// Plays the start story. When it returns, the page brings the tool bar in.
  virtual Routine ShowStory() = 0;
  /// Celebrates a first-bar tool's step, and 1.8 s later marks it done. The fifth mark leads to OnAllToolsDone.
  void SetToolDone(Ref<Node> tool);
  /// Completes the level.
  virtual void OnGameDone();

  int StepsDone() const;
  /// The next step's tool can be pressed: no step is under way or being celebrated, and one is left.
  bool AwaitsNextStep() const;

  static Routine OnToolMoveHover(Ref<CollisionTriggerTool> tool, HoverPose pose) {
    return ToolMotion::MoveOntoTarget(tool, pose);
  }
  /// An empty slot gives no tween, so whoever awaits it goes straight on.
  static Tween DoFadeSlotColor(Ref<Bone2D::Slot> slot, Color to, float seconds);

  /// Gives a tool of `allToolsDic` every collider with `key` in its name for a target, with its arrow if it has one.
  void SetupCollisionTriggerToolTarget(const std::string& toolName, std::string_view key);
  /// In pairs. Lists of different lengths do nothing.
  void SetupCollisionTriggerToolTarget(const std::vector<std::string>& toolNames, const std::vector<std::string>& keys);

  Ref<LevelStoryBase> startStory, finishStory;
  /// Each finished step unlocks the next tool.
  bool useToolInOrder = false;
  Ref<Node> bg;

  // The level UI fills these two, in the scene's order and by node name.
  std::vector<Ref<UIToolCompleteCheck>> checkTools;
  std::map<std::string, Ref<CanvasDrag>> allToolsDic;
  std::vector<Ref<Collider>> allColliderTargets;

 protected:
  /// Its tools come in with input blocked.
  BaseGameViewController() : Stagehand(this, {.blockWhileSliding = true, .tapTakesLines = true, .arrow = "Arrow"}) {}

  /// The level UI's hands.
  Ref<Node> DragHand() const override { return LevelHand(); }
  Ref<Node> TapHand() const override;
  /// While nothing blocks the view, which a mini-game and a change of stage do, and no story is being told: a story's
  /// taps and lines are its own.
  bool IsWaiting() const override;
  /// The page's "tool_small".
  Ref<ParticleSystem> Sparkle() const override;

  void Created() override;
  void Begin() override;
  /// A finished step has unlocked this one, counted from 0.
  virtual void OnStepUnlocked(int /*step*/) {}
  /// Runs once.
  virtual void OnAllToolsDone() { Start(StartFinishStory()); }
  /// Plays the finish story, and ends by calling OnGameDone.
  virtual Routine StartFinishStory() = 0;

 private:
  Routine CelebrateStep(Ref<Node> tool);
  void CountSteps();

  int celebrations_ = 0;
  bool allToolsDone_ = false;
};

}  // namespace tavi
