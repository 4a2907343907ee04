#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/widgets/hand.h"
#include "levelframe/view/tool_motion.h"

namespace tavi {

namespace Bone2D {
class Armature;
}
class Button;
class Collider;
class Draggable;
class ParticleSystem;
class SpriteDragHoverListener;
class SpriteTouch;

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
  float delay = 0.2f;
  bool punch = true;  ///< It swells for a moment on arrival. A jump always does.
};

/// Where the hints of a level's view and of a mini-game differ.
struct HintStyle {
  /// ObsDomoveInAndWait blocks all input meanwhile, as a view's does. Whatever comes in cannot be touched either way
  /// until it has arrived: caught on its way, a tool would take that spot for its home.
  bool blockWhileSliding = false;
  /// As a tool slides in (after its delay and 0.2 s) or jumps in (0.3 s). Empty for none.
  std::string entrySound;
  /// Hiding the tapping hand drops the lines that were waiting, as hiding the drag hand always does. A mini-game's
  /// taps come amid praise, whose last line is the next instruction, and keep them.
  bool tapTakesLines = false;
  /// After this many seconds without a touch or a word the latest line is spoken again, twice at most, and after that
  /// the nudge sounds each time instead, so that a child who waits is never left in silence. 0: never.
  float repeatAfter = 6;
  std::string nudge = "UI/nudge";
  /// The child of a target that shows the way to it while its tool is dragged: "Arrow" in a view.
  std::string arrow = "UIArrow";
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

  /// A tool was let go with its work undone. Once a second at most, and not if the stage has praised anything since
  /// the tool was picked up: the first watcher in sight answers "oops" kindly and goes back to the loop it was
  /// playing (one that is busy with a clip that runs once is left to it), the miss sounds, and once the tool is home,
  /// the hand shows its way again unless a hand shows already.
  void AnswerMiss(Ref<CollisionTriggerTool> tool);
  /// A sprite in the world that was let go off its targets, by the same rules. The hand shows it its first target.
  void AnswerMiss(Ref<SpriteDragHoverListener> sprite);
  /// Who watch from the edge of the stage: the first of them that is in sight answers the child's misses. A stage may
  /// have none, and one that changes its scene may name one for each.
  std::vector<Ref<Bone2D::Armature>> watchers;
  static constexpr char kMissSound[] = "Tool/oops";
  static constexpr char kMissAnswer[] = "oops";
  static constexpr float kMissGap = 1;

  /// The next of ten chimes, for any small success. Outside a level there is none.
  virtual void PlayMagicLoop() {}
  /// A success: the stage's effect of that place in its list (`par` of a mini-game, `pars` of a view) plays there, and
  /// the next chime.
  void Celebrate(int effect, Aim place = {});
  /// The same with the stage's sparkle.
  void Celebrate(Aim place = {});
  /// The places in the stage's effect list that its steps play but the list lacks or leaves empty, and -1 for a
  /// missing sparkle. For tests.
  std::vector<int> MissingEffects() const;

  /// Sends a tool off the nearer side of the screen.
  virtual Tween DoMoveAway(Ref<Node> tool) { return ToolMotion::MoveAway(tool); }

  // Tools. Whatever is on its way in cannot be touched until it has arrived.

  /// Activates a tool or a group and slides it in from the nearer side, to where it stands. The hand that follows is
  /// this stage's.
  Tween ObsDomoveInAndWait(Ref<Node> tool, const Entrance& entrance = {});
  /// The same with a jump, and with input blocked. The hand that follows is the level's.
  Tween ToolJumpIn(Ref<Node> tool, const Entrance& entrance = {});
  /// A tool whose work is over leaves: its dragging is off, its arrows go, and it moves away.
  Tween Retire(Ref<CollisionTriggerTool> tool);

  // Hints. A hand of another kind, such as one in the world, is moved with "frame/widgets/hand.h". Hiding the drag hand
  // also drops the lines that were waiting to explain it.

  void ShowHandTip(Aim from, Aim to, float during = Hand::kDragTime);
  /// The drag hand along a way of points, such as a line to cut along; playtest follows it.
  void ShowPathTip(std::vector<Aim> points, float during = Hand::kDragTime);
  /// The drag hand, rubbing to and fro.
  void ShowYoyoHandTip(Aim from, Aim to, Swing swing = {});
  void HideHandTip();
  void ShowHandClickTip(Aim place);
  void HideHandClickTip();
  /// The swinging hand goes `reach` world units to either side of a place.
  void SwingOver(Aim place, float reach, int legs = kForever);
  /// Lets something be tapped, points at it and says the lines; and the other way round.
  void OfferTap(Ref<SpriteTouch> touch, std::vector<std::string> lines = {});
  /// The hand points `at` a place of its own, if there is one.
  void OfferTap(Ref<Button> button, std::vector<std::string> lines = {}, Aim at = {});
  void TakeTap(Ref<SpriteTouch> touch);
  void TakeTap(Ref<Button> button);
  /// For a tool's start and end events: the arrow child of each of its targets, where NeedsArrow agrees.
  void ShowArrow(Ref<CollisionTriggerTool> tool);
  void HideArrow(Ref<CollisionTriggerTool> tool);

  const std::string& ArrowName() const { return style_.arrow; }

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
  Stagehand(Owner self, HintStyle style) : self_(self), style_(std::move(style)) {}
  ~Stagehand() = default;

  /// The hands: one that drags, one that taps, and one that swings over a target.
  virtual Ref<Node> DragHand() const = 0;
  virtual Ref<Node> TapHand() const = 0;
  virtual Ref<Node> SwingHand() const { return DragHand(); }
  /// The level's drag hand, which follows a jump.
  static Ref<Node> LevelHand();
  /// The stage's effects, and the places in them that its steps play: name them once, in an enum of the class.
  virtual const std::vector<Ref<ParticleSystem>>& Effects() const;
  virtual std::vector<int> EffectsUsed() const { return {}; }
  virtual Ref<ParticleSystem> Sparkle() const = 0;
  /// Whether ShowArrow, and the hand that helps a resting finger, mark this target.
  virtual bool NeedsArrow(Ref<Collider> /*target*/) const { return true; }
  /// Where the hand that comes back to a tool points: by default the first target that it still has, that is in the
  /// scene and that NeedsArrow marks. A tool that does its work at two targets in turn names the one that its state
  /// calls for.
  virtual Ref<Collider> HintTarget(Ref<CollisionTriggerTool> tool) const;
  /// Whether the stage waits for the child, and may remind them.
  virtual bool IsWaiting() const { return true; }
  /// Something was praised: a miss of a tool picked up before it is no miss.
  void NoteSuccess();
  /// Until the stage ends: a tool under `tools` that is held still is shown how to rub, and with `repeatAfter`, a
  /// child who neither touches nor hears anything for that long hears the latest line again, and then the nudge.
  Routine WatchStillness(Ref<Node> tools);

 private:
  /// `hint` gives where the hand points once the tool is home again, if anywhere.
  void AnswerMiss(Ref<Draggable> drag, float pickedUpAt, std::function<Ref<Collider>()> hint);
  Tween ThenPoint(Tween arrival, Ref<Node> tool, Aim aim, Ref<Node> hand) const;
  void PointForHeldTool(Ref<Node> tools);

  Owner self_;
  HintStyle style_;
  Ref<Node> currentShakeTarget_;
  float succeededAt_ = -1;
  float missAnsweredAt_ = -kMissGap;
};

}  // namespace tavi
