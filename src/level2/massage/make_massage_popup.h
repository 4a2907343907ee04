#pragma once

#include <string>

#include "frame/Bone2D/armature.h"
#include "levelframe/minigame/mini_game.h"

namespace tavi::Level2 {

/// A rub for tired legs: oil rubbed in, six points pressed one after the other, the red spots fading, a soap lather
/// of a hundred bubbles, a rinse and a towel.
class MakeMassagePopup final : public MiniGame {
 public:
  Routine OnToolOilHover(Ref<CollisionTriggerTool> oil);
  Routine OnToolWipeHover(Ref<CollisionTriggerTool> mitt);
  void OnToolPointHover(Ref<CollisionTriggerTool> ball);
  void OnEndPointTool(Ref<CollisionTriggerTool> ball);
  Routine OnToolSoapHover(Ref<CollisionTriggerTool> soap);
  Routine OnToolShowerHover(Ref<CollisionTriggerTool> shower);
  Routine OnToolTowelHover(Ref<CollisionTriggerTool> towel);
  /// For a tool's event in the template: every sound stops but the music.
  void StopMusic();

  std::string perfabsPao;          ///< The template of one bubble.
  Ref<Bone2D::Armature> animTavi;  ///< Tavi at the edge: the rub tickles, the tired points make her wince.

 private:
  Routine Intro() override;
  /// Places in `par`.
  enum Effect { kSpotGone = 0, kAllDone = 1, kPressed = 3 };
  std::vector<int> EffectsUsed() const override { return {kSpotGone, kAllDone, kPressed}; }
  void OnGivenUp() override;

  Routine ReCovery();
  void ShowYoyoTip(Vec3 start, Vec3 end, float during);
  void PointAt(int tip);
  void HideBubbleBar();
  void Tickle();
  /// A bubble made or taken; false while the last one is too recent.
  bool BubbleGate();

  Ref<Image> Layer(std::string_view name) const { return InBg(name)->Get<Image>(); }

  int curTip = 0;  // The next point to press.
  int paoNum = 0;  // Bubbles on her leg.
  bool canInitPao = true;
  bool tickled_ = false;  // She has giggled at this tool already.
};

}  // namespace tavi::Level2
