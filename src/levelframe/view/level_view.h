#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/motion/particle_system.h"
#include "engine/ui/graphic.h"
#include "frame/widgets/hand.h"
#include "levelframe/ui/base_game_ui_controller.h"
#include "levelframe/view/base_game_view_controller.h"
#include "levelframe/view/praise.h"
#include "tools/drag/collision_trigger_tool.h"

namespace tavi {

/// How one stage takes the place of another.
struct StageSwap {
  Callback<> onCovered;     ///< At the swap itself, while nothing can be seen.
  bool deactivate = false;  ///< Stages are switched off and on, not scaled to 0 and 1.
};

/// How a level's last step gives way to its finish story.
struct WindDownWay {
  float settle = 0.5f;  ///< Between the first bar's leaving and the change of music.
  /// Once the last step has been celebrated, an interstitial behind the ad loading layer. The level waits
  /// for the layer, and the ad if one comes, to have gone, and the bridge stops its time while the ad is up.
  bool interstitial = false;
};

/// The base of the five levels' views: their hints, praise, stories and what their scenes have in common. A level adds
/// its steps, ShowStory and StartFinishStory.
class LevelView : public BaseGameViewController {
 public:
  /// The present page's; empty outside a level.
  static Ref<LevelView> Current();
  static Ref<BaseGameUIController> UI();

  // Hints, in the hands of the level's UI: see Stagehand.

  /// A tool that is let go before its work is done gets its hand back to its HintTarget, once it is home.
  Routine OnToolsEnd(Ref<CollisionTriggerTool> tool);
  /// A tool let go with its work undone: see AnswerMiss.
  void OnToolsMissed(Ref<CollisionTriggerTool> tool) { AnswerMiss(tool); }
  /// That hand: a drag from the tool to the target. A tool whose work is rubbing along a way shows that way again.
  virtual void ShowWayBack(Ref<CollisionTriggerTool> tool, Ref<Collider> target) { ShowHandTip(tool, target); }

  // Steps

  static Tween ShowFirstBar() { return UI()->ShowFirstBar(); }
  static Tween HideFirstBar() { return UI()->HideFirstBar(); }
  /// The tool of that name under `sceneTools`.
  Ref<CollisionTriggerTool> SceneTool(std::string_view name) const;
  /// Swaps the stage behind `mask`, with input blocked.
  Routine ShowStage(Ref<Node> stage, StageSwap swap = {});
  /// A moment after the start story, the first step's tool can be pressed, and the hand and its line say so.
  void OfferFirstStep(float delay);
  /// For a mini-game closed before it was won: the tapping hand points the child back to the step's tool.
  void OfferNextStep();
  /// For a first-bar tool's click: it takes no second one, and the bar and the tapping hand leave.
  void BeginStep(Ref<UIToolCompleteCheck> step);
  /// Brings the first bar back and marks `tools[step]` done.
  void EndStep(int step);
  /// Marks all five done.
  void OkAll();

  // Praise

  /// The next of ten chimes, for any small success.
  void PlayMagicLoop() override;
  /// These three share `goodMusicIndex`.
  void OnGoodfMusic() { goodfMusic.Say(goodMusicIndex); }
  void OnGoodffMusic() { goodffMusic.Say(goodMusicIndex); }
  void OnGoodTaviMusic() { goodTaviMusic.Say(goodMusicIndex); }
  /// For a choice of costume or the like.
  void PlayAward() { awards.Say(awardNum_); }

  // Choosing from the second bar (choosing.cpp). The icons' handlers take the icon and its number:
  // `OnChangeClothes(Ref<Node> icon, int number)`.

  /// Brings the second bar in with group `group` of `SecondIcons` and says `line`. Once the icons have settled the hand
  /// points at the first, unless one has been chosen by then. Ends when the tick is pressed, the bar still in.
  /// `tickLine`, if any, explains the tick after the first choice.
  Routine Choose(int group, std::string line, std::string tickLine = {});
  /// A chosen icon's picture flies to where it goes, with praise, and is celebrated there with `pars[sparkle]`; then
  /// the hand shows the tick.
  Routine FlyChoice(Ref<Node> icon, Vec3 place, int sparkle);

  Ref<Node> gaming;      ///< The play area, at scale 0 until the start story ends.
  Ref<Node> sceneTools;  ///< Holds the tools that the steps bring in.
  /// Those of the first bar, in the steps' order.
  std::vector<Ref<CanvasDrag>> tools;
  /// For each of them, the line that asks the child to press it: "Vo/…". The level itself says the first.
  std::vector<std::string> stepVoices;
  std::vector<Ref<ParticleSystem>> pars;
  Ref<Graphic> mask;
  Ref<Node> currentStage;
  /// Without one, the music goes on as it is.
  AudioClip bgMusic_Tool, bgMusic_FinishStory;
  Praise goodfMusic, goodffMusic, goodTaviMusic, awards;

 protected:
  /// A sprite of the stage's world that is let go off its targets is answered as a tool's miss is.
  void Begin() override;
  void Destroyed() override;
  const std::vector<Ref<ParticleSystem>>& Effects() const override { return pars; }
  /// Says the step's line. Until the tool is pressed, a child who leaves it alone is shown it by the tapping hand.
  void OnStepUnlocked(int step) override;
  /// For ShowStory: plays the start story to its end, and then shows the play area, to its music. A level that is
  /// being made may have no story yet.
  Routine PlayStartStory();
  /// For StartFinishStory: a moment after the last step, the first bar and the top buttons leave, and the music
  /// changes.
  Routine WindDown(WindDownWay way = {});
  /// Shows the finish story, plays it and completes the level. An empty or missing story is passed over.
  Routine PlayFinishStory();

  int goodMusicIndex = 0;

 private:
  Routine Tell(Ref<LevelStoryBase> story);
  Routine NudgeTowards(int step);
  /// Whether a press on the step's tool would reach it now.
  bool CanPress(int step) const;

  int magicIndex_ = 0;
  int awardNum_ = 0;
  std::string tickLine_;  // Until the tick has been explained.
};

}  // namespace tavi
