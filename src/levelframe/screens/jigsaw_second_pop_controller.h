#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/motion/particle_system.h"
#include "engine/motion/tween.h"
#include "engine/scene/event.h"
#include "frame/popups/base_pop_up.h"
#include "levelframe/view/stagehand.h"
#include "tools/drag/collision_trigger_tool.h"

namespace tavi {

class Image;
class Text;
namespace Bone2D {
class Armature;
}

/// A picture puzzle: the pieces break apart and scatter, the child drags each back to its slot, and a finale follows
/// that the popup's name chooses, up to its first "Popup": "JigsawBone" (the finished picture), "JigsawBox" (a music
/// box, opened before and played after) or "JigsawNecklace" (tears to tap, then gems to place). It closes with the
/// result "On" + variant + "Done", called on the level's view. A piece let go away from every slot is a miss, which
/// its watcher answers as a stage does.
class JigsawSecondPopController final : public BasePopUp, public Stagehand {
 public:
  JigsawSecondPopController() : Stagehand(this, {}) {}

  void OnPartHover(Ref<CollisionTriggerTool> tool);
  void OnClickOpen();
  void OnCliclStart();
  void OnClisckTavi();
  void OnClickPaper();
  void OnClickLove();
  void OnClickTear(Ref<Node> go);
  void OnTearHover(Ref<CollisionTriggerTool> tool);
  void ShowLight();
  void HideLight();
  void ShowHandClickTip(Vec3 pos);
  void HideHandClickTip();

  /// Its finale is over, and it is closing with its result.
  bool IsOver() const { return over_; }
  /// The text before the popup's first "Popup".
  std::string Variant() const;

  Ref<Node> topPartsPoints, topParts, bottomPartsPoints;
  Ref<Image> maskLight;
  std::vector<Ref<Image>> maskLights;
  int m_Count = 0;
  Ref<Node> handTip, handClickTip;
  std::vector<Ref<Node>> m_Childs;
  Ref<Text> currentText, totalText;
  /// What holds the count: once the picture is whole it has shown its last number, and goes.
  Ref<Node> counter;
  Ref<Image> doneImage;
  Event<> OnFinished;
  std::vector<Ref<ParticleSystem>> doneParticle;
  std::string crackSoundName = "UI/puzzle";
  std::string placeSoundName;
  bool finishShowDoneImage = true;
  Event<> jigsawFinishedEvent;
  /// Who answers each piece that lands with `watcherAnswer`, and then goes back to `watcherRest`.
  Ref<Bone2D::Armature> watcher;
  std::string watcherAnswer = "cheer", watcherRest = "idle";
  int partIndex = 0;
  int tearIndex = 0;
  int tear2Index = 0;

 private:
  /// The music box's taps, each taken once and in turn.
  enum class BoxStep { Closed, Start, Girl, Paper, Heart, Busy };

  void OnStart() override;
  void OnShow() override;
  Ref<Node> DragHand() const override { return handTip; }
  Ref<Node> TapHand() const override { return handClickTip; }
  Ref<ParticleSystem> Sparkle() const override { return doneParticle.empty() ? nullptr : doneParticle.front(); }
  void Destroyed() override;

  Routine Init();
  /// While the pieces or a tap of the box wait for the child, one who waits hears the latest line again, and the
  /// hand shows a piece that is left the way to its slot.
  Routine RemindWhileWaiting();
  bool WaitsForTheChild() const;
  void PointAtNextPiece();
  void Land(Ref<Node> piece);
  void Sort();
  Routine Complete();
  void ShowHandTip(Vec3 startPos, Vec3 endPos, float during);
  void PointAtNextGem();
  void HideHandTip();
  void StopFirstDragHint();
  void CloseWith(std::string result);
  void PlayBox(int animation, Callback<> then = {});
  void ShowTapTarget(std::string_view path, BoxStep next);
  void RestoreMusic();
  Ref<Node> InContent(std::string_view path) const;

  Tween m_HandTipQue;
  Tween firstDragHint_;
  BoxStep boxStep_ = BoxStep::Closed;
  bool piecesWait_ = false;             // From the scattering until the last piece has landed.
  bool pointing_ = false;               // The reminder's hand shows a piece its way.
  std::optional<float> silencedMusic_;  // The background music's volume before the box played.
  bool over_ = false;
};

}  // namespace tavi
