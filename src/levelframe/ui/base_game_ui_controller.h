#pragma once

#include <string_view>
#include <vector>

#include "engine/motion/tween.h"
#include "frame/popups/base_pop_up.h"

namespace tavi {

class CanvasDrag;
class LayoutGroup;

/// A level's "Canvas": its two bars, its hands and its buttons. It also wires every tool and second-bar icon to the
/// methods of "GameView" that are named after them; see "levelframe/ui/wiring.h".
/// Whatever concerns a piece that the scene lacks does nothing.
class BaseGameUIController : public Component {
 public:
  /// The entrance after the start story: the first bar, its tools one by one, and then the top buttons.
  virtual Routine ShowUI(float delay);

  Tween ShowFirstBar();
  Tween HideFirstBar();
  /// Pulls them back up, out of sight.
  void RaiseTopButtons();
  /// On the screen, and at rest.
  bool IsFirstBarIn() const;

  /// Swaps the first bar for the second, showing one group of icons. Input is blocked until the bar is in. Gives the
  /// icons' slide, which ends when they have settled; no tween when there is no such group.
  Tween ShowSecondBar(Ref<Node> group);
  /// By its place in `SecondIcons`.
  Tween ShowSecondBar(int index);
  /// By its node's name, "ClothesIcons".
  Tween ShowSecondBar(std::string_view groupName);
  /// Also calls the view's "On<Group>Confirmed", if it has one.
  void HideSecondBar(bool showFirstBar);

  /// Opens a popup that grows out of `start`.
  template <class Popup = BasePopUp>
  static Ref<Popup> ShowSecondPopup(std::string_view templateName, Ref<Node> start) {
    return BasePopUp::Show<Popup>(templateName, start);
  }

  /// The hand that shows a drag between two world points, over and over. Any tool's drag hides it.
  void ShowHandTip(Vec3 start, Vec3 end, float moveTime);
  void HideHandTip();
  /// A short way to the right.
  void ShowDragToolHandTip(Vec3 toolPosition);
  /// From a collision tool to its first target.
  void ShowCollisionTriggerToolHandTip(Ref<Node> tool);
  /// The hand that taps.
  void ShowHandClickTip(Vec3 position);
  void HideHandClickTip();

  /// These two pop a button in for one click. While it is showing, a further call does nothing.
  void ShowNextStepBtn(Callback<> action);
  void ShowPrevStepBtn(Callback<> action);
  void ShowShareBtn();
  void ShowPrevBtn();
  /// Lowers one of the buttons that hang above the screen, on any page.
  static void DropIn(Ref<Node> button, float delay);

  // Slides by a screen's width.

  struct Exit {
    bool sound = true;
    bool forceLeft = false;
  };
  /// Puts a node off screen on its own side, ready for ShowTransform.
  static void SetupTransform(Ref<Node> node, bool forceRight = false);
  static Tween ShowTransform(Ref<Node> node, bool sound = true);
  static Tween HideTransform(Ref<Node> node, Exit exit);

  // Anchored x, in design pixels.
  float firstBarStayPosX = 90;
  float secondBarStayPosX = 80;
  float barHidePosX = -90;
  /// Further buttons that drop in with the home button.
  std::vector<Ref<Node>> topButtons;

  // Found by the Created step.
  Ref<Node> btnHome, btnMoregame, btnShare, btnPrev, btnNext;
  Ref<Node> firstBar, secondBar, handTip, handClickTip;
  Ref<Node> secondIconParent, secondIconParentBottom;
  std::vector<Ref<LayoutGroup>> SecondIcons;
  std::vector<Ref<CanvasDrag>> tools;

 protected:
  void Created() override;
  void SetUpAllDragTools();
  void SetupAllTools() { SetUpAllDragTools(); }
  /// The last part of the entrance.
  Routine DropTopButtons();

 private:
  Ref<Node> CollectIconGroups(std::string_view path);
  Routine SetUp();
  void CreateDynamicIcons();
  void SetupSecondIcons();

  Routine BringInFirstBar();
  Tween SlideFirstBarOut(float delay);
  void PutInSecondBar(Ref<Node> group);
  void PutSecondBarAway();
  void OfferStep(Ref<Node> button, Callback<> action);

  Ref<Node> m_SecondContent;
};

/// The UI of the five playable levels.
class GameUIController final : public BaseGameUIController {
 public:
  /// No level has a magic bottle to show.
  void ShowMagicBottlePopup(Ref<Node> /*startPos*/) {}
};

}  // namespace tavi
