#pragma once

#include <string>

#include "engine/motion/tween.h"
#include "engine/scene/event.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer_event.h"

namespace tavi {

/// Squashes a node wide, stretches it tall and lets it settle at `rest`, in five sixths of `during`.
Tween SquashAndStretch(Ref<Node> node, Vec3 rest, float change, float during);

/// A button's feel: it squashes under the finger and clicks. It rests while a Button or Toggle on its target is
/// unusable.
class UITouchScale final : public Component,
                           public PointerDownHandler,
                           public PointerUpHandler,
                           public PointerClickHandler {
 public:
  Ref<Node> target;  ///< This node, unless another is given.
  bool animable = true;
  bool onlyScale = false;  ///< A plain pulse.
  float changeScale = 0.14f;
  float during = 0.5f;
  Vec3 baseScale{1, 1, 1};  ///< Where it comes to rest; not read from the target.
  std::string clickSound = "UI/button_common";
  bool downPlaySound = false;  ///< Sound at the press, not at the click.

  Event<> onTouchDown, onTouchUp, onTouchClick;

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerClick(PointerEvent& event) override;

 private:
  void Begin() override;
  bool IsUsable() const;
  void PlayFeedback() const;
  void PlayClick() const;
};

}  // namespace tavi
