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
  /// Opens a game that a step of the level waits on. One that cannot be made, its template missing or broken, is
  /// passed over as if it had been won, with an error that names it: `won` is called a frame later, so that the level
  /// goes on.
  static void ShowForStep(std::string_view name, Ref<Node> from, Callback<> won);
  /// With a method of the level's view: `ShowForStep("MakeMilkPopup", step, &GameViewController::OnEndOfMakeMilk)`.
  template <std::derived_from<LevelView> View, class Result>
  static void ShowForStep(std::string_view name, Ref<Node> from, Result (View::*won)()) {
    ShowForStep(name, from, Callback<>(LevelView::Current().template As<View>().Get(), won));
  }

  /// A second call does nothing.
  void Close() override;
  /// True from the moment it closes itself.
  bool IsWon() const { return isFinish; }

  // Finding things. An unknown path is an error.

  Ref<Node> InBottom(std::string_view path) const;
  Ref<Node> InBg(std::string_view path) const;
  Ref<CollisionTriggerTool> Tool(std::string_view path) const { return InBottom(path)->Get<CollisionTriggerTool>(); }

  // Tools: see also Stagehand.

  /// Activates what is parked beside the screen, and slides it to that local x.
  static Tween Unpark(Ref<Node> parked, float x = 0);
  /// Unparks a tool or a group of tools, and offers it.
  Routine BringIn(Ref<Node> parked);
  /// Lets the tools on and under the node be dragged, and shows the way from the first. The hand comes back whenever
  /// one of them is let go with its work undone.
  void Offer(Ref<Node> tools);
  /// Whenever a tool on or under the node, one that comes in later too, glides home with its work undone, the hand
  /// shows its way again, unless a hand is showing already. Offer does this for its tools.
  void PointAgainWhenHome(Ref<Node> tools);
  /// Takes a tool out of the child's hand, moves it to its current target and then turns it. Its arrows go.
  Routine OnToolMoveHover(Ref<CollisionTriggerTool> tool, HoverPose pose = {});
  /// Takes a tool out of the child's hand and lets it glide home, where it can be dragged again.
  static Routine SendHome(Ref<CollisionTriggerTool> tool, float during = 0.3f);
  /// Off the nearer side. It is then deactivated and given its x back, so that it can come in again.
  Tween DoMoveAway(Ref<Node> tool) override;

  // Hints: see Stagehand. Their hands are the game's own, and the swinging one is `tip`.

  /// From a tool to one of its `colliders`.
  void ShowWayToTarget(Ref<CollisionTriggerTool> tool, int target = 0);
  /// From the first tool on or under the node that waits to be picked up, to where its hint points (HintTarget), or
  /// else to the first target that it still has in the scene.
  void PointAtNext(Ref<Node> tools);
  /// For a tool's start event: five short swings over the first target that it still has.
  void ShowYoYoTip(Ref<CollisionTriggerTool> tool);
  void HideYoyo() { Hand::Hide(tip); }

  /// Shows `progress` at that value, with its handle sparkling.
  void ShowProgress(float value);
  void HideProgress();

  // Success. Outside a level there is neither chime nor praise.

  void PlayMagicLoop() override;
  /// The level view's praise.
  static void OnGoodfMusic();
  static void OnGoodffMusic();
  static void OnGoodTaviMusic();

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
  /// The game's effects. Name their places in an enum of the game's class, and list them in EffectsUsed.
  std::vector<Ref<ParticleSystem>> par;

 protected:
  /// Its tools come in to a sound, and its lines are said again to a still child.
  MiniGame() : Stagehand(this, {.entrySound = "UI/bowl_in"}) {}

  Ref<Node> DragHand() const override { return handTip; }
  Ref<Node> TapHand() const override { return handClickTip; }
  Ref<Node> SwingHand() const override { return tip; }
  const std::vector<Ref<ParticleSystem>>& Effects() const override { return par; }
  /// The frame's "effects/Sparkle".
  Ref<ParticleSystem> Sparkle() const override;

  /// The opening: brings the first tool in.
  virtual Routine Intro() = 0;
  /// Closed before it was won, and out of sight: stop what loops, and point the child back to the game.
  virtual void OnGivenUp() {}

  void OnStart() override;
  void OnShow() override;
  void OnClose() override;
  /// A game that is won, or closing, waits for nothing: its instruction is not said again as it goes.
  bool IsWaiting() const override { return !won_ && !closing_; }

  bool isFinish = false;

 private:
  Routine CloseAsWon();
  Ref<ParticleSystem> ProgressSparkle() const;

  bool closing_ = false;
  bool won_ = false;
  /// The line of the level under it, said again to a child who waits once the game has gone; and the game's own last
  /// line as it ended, which the level's next words may have taken the place of by then.
  std::string levelsLine_, lastLine_;
};

}  // namespace tavi
