#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/motion/particle_system.h"
#include "engine/ui/slider.h"
#include "frame/Bone2D/armature.h"
#include "frame/pages/block_layer.h"
#include "frame/popups/base_pop_up.h"
#include "frame/widgets/hand.h"
#include "levelframe/view/level_view.h"
#include "levelframe/view/stagehand.h"
#include "tools/drag/collision_trigger_tool.h"

namespace tavi {

/// The base of the mini-games: screens over a level with tools and steps of their own, which close themselves when they
/// are won. Their templates start from "MiniGameFrame". See docs/adding-a-mini-game.md.
///
/// To block input during a step, keep a `BlockLayer::Hold` in its routine: it also ends if the game is closed.
class MiniGame : public BasePopUp, public Stagehand {
 public:
  /// A second call does nothing.
  void Close() override;
  /// True from the moment it closes itself.
  bool IsWon() const { return isFinish; }

  // Finding things. An unknown path is an error.

  Ref<Node> InBottom(std::string_view path) const;
  Ref<Node> InBg(std::string_view path) const;
  Ref<CollisionTriggerTool> Tool(std::string_view path) const { return InBottom(path)->Get<CollisionTriggerTool>(); }

  // Tools. Whatever is on its way in cannot be touched until it has arrived.

  /// Activates a tool or a group and slides it in from the nearer side, to where it stands.
  Tween ObsDomoveInAndWait(Ref<Node> tool, const Entrance& entrance = {});
  /// The same with a jump, and with input blocked. The hand that follows is the level's.
  Tween ToolJumpIn(Ref<Node> tool, const Entrance& entrance = {});
  /// Activates what is parked beside the screen, and slides it to that local x.
  static Tween Unpark(Ref<Node> parked, float x = 0);
  /// Unparks a tool or a group of tools, and offers it.
  Routine BringIn(Ref<Node> parked);
  /// Lets the tools on and under the node be dragged, and shows the way from the first. The hand comes back whenever
  /// one of them is let go with its work undone.
  void Offer(Ref<Node> tools);
  /// Takes a tool out of the child's hand, moves it to its current target and then turns it. Its arrows go.
  Routine OnToolMoveHover(Ref<CollisionTriggerTool> tool, HoverPose pose = {});
  /// Takes a tool out of the child's hand and lets it glide home, where it can be dragged again.
  static Routine SendHome(Ref<CollisionTriggerTool> tool, float during = 0.3f);
  /// Off the nearer side. It is then deactivated and given its x back, so that it can come in again.
  Tween DoMoveAway(Ref<Node> tool) override;

  // Hints. A hand of another kind, such as one in the world, is moved with "frame/widgets/hand.h".

  void ShowHandTip(Aim from, Aim to, float during = Hand::kDragTime);
  /// From a tool to one of its `colliders`.
  void ShowWayToTarget(Ref<CollisionTriggerTool> tool, int target = 0);
  /// From the first tool on or under the node that waits to be picked up, to the first target that it still has.
  void PointAtNext(Ref<Node> tools);
  /// The same hand, rubbing to and fro.
  void ShowYoyoHandTip(Aim from, Aim to, Swing swing = {});
  void HideHandTip() { Hand::Hide(handTip); }
  void ShowHandClickTip(Aim place);
  void HideHandClickTip() { Hand::Hide(handClickTip); }

  /// `tip` swings `reach` world units to either side of a place.
  void ShowYoyoTip(Aim place, float reach, int legs = kForever);
  /// For a tool's start event: five short swings over the first target that it still has.
  void ShowYoYoTip(Ref<CollisionTriggerTool> tool);
  void HideYoyo() { Hand::Hide(tip); }

  /// The child "UIArrow" of each of the tool's targets that has one. "GameTool" binds both.
  void ShowArrow(Ref<CollisionTriggerTool> tool);
  void HideArrow(Ref<CollisionTriggerTool> tool);

  /// Shows `progress` at that value, with its handle sparkling.
  void ShowProgress(float value);
  void HideProgress();

  // Success. Outside a level there is neither chime nor praise.

  static void PlayMagicLoop();
  static void OnGoodTaviMusic();
  /// Plays `par[effect]` and the next chime; with a place, the effect moves there first.
  void Celebrate(int effect, Aim place = {}) const;

  /// The game is won: input is blocked, and it closes a second later. The hook is called after its delay, of at most
  /// 2 s. A game that is closing already does neither.
  void DelayFinish(Callback<> hook = {}, float hookDelay = 0);
  /// With a method of the level's view: `DelayFinish(&GameViewController::OnEndOfMakeMilk, 1.5f)`.
  template <std::derived_from<LevelView> View, class Result>
  void DelayFinish(Result (View::*hook)(), float hookDelay) {
    DelayFinish(Callback<>(LevelView::Current().template As<View>().Get(), hook), hookDelay);
  }

  Ref<Node> bg;      ///< The picture, and what stays in it.
  Ref<Node> bottom;  ///< The tools.
  Ref<Node> handTip, handClickTip, tip;
  Ref<Slider> progress;
  /// The game's effects. Name their places with an enum.
  std::vector<Ref<ParticleSystem>> par;

 protected:
  MiniGame() : Stagehand(this) {}

  /// The opening: brings the first tool in.
  virtual Routine Intro() = 0;
  /// Closed before it was won, and out of sight: stop what loops, and point the child back to the game.
  virtual void OnGivenUp() {}
  /// Whether ShowArrow, and the hand that helps a resting finger, mark this target.
  virtual bool NeedsArrow(Ref<Collider> /*target*/) const { return true; }

  void OnShow() override;
  void OnClose() override;

  bool isFinish = false;

 private:
  Routine RemindWhenStill();
  void PointForHeldTool();
  Routine CloseAsWon();
  Ref<ParticleSystem> ProgressSparkle() const;

  bool closing_ = false;
};

}  // namespace tavi
