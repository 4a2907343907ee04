#pragma once

#include <string>

#include "engine/motion/tween.h"
#include "engine/scene/messenger.h"
#include "engine/scene/routine.h"

namespace tavi {

class Image;
class Text;
class UITouchScale;

/// The subtitle bar: it types a line out, slides the speaker's head in, and offers the button that goes on.
class BottomText final : public Component {
 public:
  enum class AppearAniamtion { MOVE, SCALE };

  static constexpr Topic<> EVENT_SKIP_TEXT{"EVENT_SKIP_TEXT"};
  static constexpr Topic<std::string, float> EVENT_SHOW_TIMELINE_TEXT{"EVENT_SHOW_TIMELINE_TEXT"};
  static constexpr Topic<> EVENT_HIDE_TIMELINE_TEXT{"EVENT_HIDE_TIMELINE_TEXT"};
  static constexpr Topic<float> EVENT_HIDE_TIMELINE_TEXT_DELAY{"EVENT_HIDE_TIMELINE_TEXT_DELAY"};

  /// Types the text over `time` seconds, in pages if it is long, on the side that was given last.
  void ShowText(std::string text, float time);
  void ShowText(std::string text, float animationTime, bool right);
  void HideText() { HideTextDelay(0); }
  /// A text that comes during the delay does not call this off.
  void HideTextDelay(float delay);

  void ShowNext() { OfferNext(0); }
  void HideNext();

  Ref<Text> bottomText;
  Ref<Image> bgImage;
  Ref<UITouchScale> btnNext;  ///< Optional.
  Ref<Image> headIcon;        ///< Optional.
  Ref<Node> content;          ///< What SCALE scales; MOVE moves the bar's own node.
  AppearAniamtion appearAnimation = AppearAniamtion::MOVE;
  bool autoShowNext = false;  ///< Offers the next button once the text is typed.

  Event<> OnNextClick;

 private:
  void Created() override;
  void Enabled() override;
  void Disabled() override;

  void Appear();
  void Disappear(float delay);
  void Type(std::string text, float time);
  void OfferNext(float delay);
  Routine NudgeNext(float delay);
  void NextClick();
  /// 1 for the right side and -1 for the left.
  float Mirror() const { return _defaultDirection ? 1 : -1; }

  Ref<Image> _btnNextImage;
  RoutineHandle nudging_;
  Tween typing_;  // Its completion holds the rest of a long text, which so goes with it.
  bool _defaultDirection = true;
};

}  // namespace tavi
