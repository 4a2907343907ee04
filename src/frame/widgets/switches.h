#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/node.h"

/// Components that show one of several things, chosen by code or by a clip.
namespace tavi {

/// Holds an upright slider's handle at one of three heights.
class SliderState final : public Component {
 public:
  enum class VolState { low, normal, high };

  VolState curState = VolState::low;
  Ref<Node> handdle;

 private:
  void Tick() override;
};

class SwitchChild final : public Component {
 public:
  /// Leaves only that child active; none, when there is no such child.
  void ChangeChildActive(int num);

  int curIndex = -1;
};

/// Keeps only the child of `displayIndex` active. It starts from the first one that is.
class DisplaySceneObjects final : public Component {
 public:
  /// The index of the first sibling of the same name.
  static int GetIndexInParent(Ref<Node> object);

  void ChangeDisplayWithIndex(int index);

  int displayIndex = 0;

 private:
  void Begin() override;
  void Tick() override;

  int shownIndex_ = 0;
};

/// Shows the sprite of `displayIndex` on its node's image or sprite renderer. An index outside the list shows none,
/// and becomes -1.
class DisplaySpriteFrames final : public Component {
 public:
  void RefreshDisplay() { Show(displayIndex); }

  std::vector<SpritePtr> displaySpriteList;
  int displayIndex = 0;

 private:
  void Begin() override { Show(0); }
  void Tick() override;
  void Show(int index);

  int shownIndex_ = 0;
};

}  // namespace tavi
