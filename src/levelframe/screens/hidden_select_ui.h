#pragma once

#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/node.h"
#include "frame/particles/particle2d_hosts.h"
#include "tools/sprite/sprite_layer_input_manager.h"

namespace tavi {

class Image;
class Text;

/// A hidden-object search: the receiver of a SpriteLayerInputManager over a picture, and a bar with a slot for each
/// hidden thing, a count and a hint button. It raises OnAllFinished at the last find, slides away and destroys itself;
/// the picture is its holder's to remove.
class HiddenSelectUI final : public Component {
 public:
  void OnPromptClick();
  void OnClick(TouchEvent touch);
  void OnClickNone(TouchEvent touch);
  void OnDown(TouchEvent) {}
  void OnUp(TouchEvent) {}

  Ref<Image> btnPrompt;  ///< With a UITouchScale.
  float promptInterval = 5;
  float _promptTimeDelta = 0;
  Ref<Node> hiddContent;  ///< The slots, each with its mark as its first child.
  std::vector<Ref<Node>> hiddContentList;
  Ref<Node> targetHiddContent;
  std::vector<Ref<Node>> targetHiddContentList;  ///< Beside `hiddContentList`, place by place.
  Ref<Particle2DCanvas> hintParticle;
  Ref<Text> countText, totalText;
  int _totalCount = 0;
  Event<> OnFound;  ///< At each find, the last one too.
  Event<> OnAllFinished;

 private:
  void Begin() override;
  void Tick() override;

  int IndexOf(Ref<Node> hidden);
  void Found(int index);
  void ShowHint(Ref<Node> hidden, bool found);
  void Dismiss(float delay);
  void ShowCount();
};

}  // namespace tavi
