/*
 * Shows a subtitle on a bar that comes in, types the text page by page and goes away again. Text
 * arrives through ShowText, called directly or by message, which turns the bar to the current
 * side, brings it in with Appear and starts Type. When the last page is typed, OfferNext may show
 * the button, and NudgeNext then reminds the child at intervals. A click hides the bar before it
 * tells the listeners. The typing tween and the nudge routine are kept as members so that hiding
 * can stop them.
 */
#include "frame/speech/bottom_text.h"

#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"
#include "frame/audio/audio_manager.h"
#include "frame/widgets/ui_touch_scale.h"

namespace tavi {
namespace {

// Counted in UTF-16 units, as the Utf16 helpers cut and measure.
constexpr int kPageLength = 130;
constexpr float kHiddenY = -250, kShownY = 50;
constexpr float kHeadAwayX = -470, kHeadShownX = -150;  // For the right side.
constexpr float kNextScale = 0.5f;
/// A child who has not gone on for this long hears a soft nudge, and the button hops.
constexpr float kNudgeAfter = 6;
constexpr Color kInk{96 / 255.f, 27 / 255.f, 15 / 255.f};

void PlaceAtX(Ref<Node> node, float x) { node->SetAnchoredPosition({x, node->AnchoredPosition().y}); }

}  // namespace

TAVI_COMPONENT(BottomText, Component) {
  TAVI_FIELDS(bottomText, bgImage, btnNext, headIcon, content, appearAnimation, autoShowNext, OnNextClick);
  TAVI_METHODS(HideText, HideTextDelay, ShowNext, HideNext);
}

void BottomText::Created() {
  if (appearAnimation == AppearAniamtion::SCALE) {
    content->SetLocalScale(0);
  } else {
    node()->SetAnchoredPosition({node()->AnchoredPosition().x, kHiddenY});
  }
  if (btnNext) {
    btnNext->animable = false;
    btnNext->onTouchClick.Add(this, &BottomText::NextClick);
    _btnNextImage = btnNext->Get<Image>();
    HideNext();
  }
  if (headIcon) {
    PlaceAtX(headIcon, kHeadAwayX);
    bottomText->color = kInk;
  }
}

void BottomText::Enabled() {
  // The overload is spelled out because the message carries a text and a time but no side.
  Messenger::AddListener(EVENT_SHOW_TIMELINE_TEXT, this, Overload<std::string, float>(&BottomText::ShowText));
  Messenger::AddListener(EVENT_HIDE_TIMELINE_TEXT, this, &BottomText::HideText);
  Messenger::AddListener(EVENT_HIDE_TIMELINE_TEXT_DELAY, this, &BottomText::HideTextDelay);
}

void BottomText::Disabled() {
  Messenger::RemoveListener(EVENT_SHOW_TIMELINE_TEXT, this);
  Messenger::RemoveListener(EVENT_HIDE_TIMELINE_TEXT, this);
  Messenger::RemoveListener(EVENT_HIDE_TIMELINE_TEXT_DELAY, this);
}

void BottomText::ShowText(std::string text, float animationTime, bool right) {
  // Kept for later calls that name no side, such as messages and the further pages of this text.
  _defaultDirection = right;
  ShowText(std::move(text), animationTime);
}

void BottomText::ShowText(std::string text, float time) {
  Vec3 scale = bgImage->node()->LocalScale();
  scale.x = Mirror();
  bgImage->node()->SetLocalScale(scale);
  if (headIcon) {
    // A slide still running would otherwise go on moving the head from its new starting place.
    KillTweens(headIcon);
    PlaceAtX(headIcon, kHeadAwayX * Mirror());
    MoveAnchoredX(headIcon, kHeadShownX * Mirror(), 0.5f).SetDelay(0.5f).SetEase(Ease::OutBack);
  }
  Appear();
  Type(std::move(text), time);
}

void BottomText::Appear() {
  Fade(bgImage, 1, 0.3f);
  if (appearAnimation == AppearAniamtion::SCALE) {
    CompleteTweens(content);
    Scale(content, 1, 0.3f);
  } else {
    MoveAnchoredY(node(), kShownY, 0.3f);
  }
}

void BottomText::Type(std::string text, float time) {
  const std::string page(Utf16Substring(text, 0, kPageLength)), rest(Utf16Substring(text, kPageLength));
  // A page gets its share of the time by length: 200 units over 10 s give the first page 10 / 200
  // * 130 = 6.5 s, and the remaining 70 units are shown with the 3.5 s left.
  const float pageTime = rest.empty() ? time : time / static_cast<float>(Utf16Length(text)) * kPageLength;
  typing_.Kill();
  typing_ = TypeText(bottomText, page, pageTime).SetDelay(0.2f).OnComplete(this, [=, this] {
    if (!rest.empty()) {
      ShowText(rest, time - pageTime);
    } else if (autoShowNext) {
      OfferNext(0.5f);
    }
  });
}

void BottomText::HideTextDelay(float delay) {
  HideNext();
  if (headIcon) {
    KillTweens(headIcon);
    MoveAnchoredX(headIcon, kHeadAwayX * Mirror(), 0.2f).SetEase(Ease::InBack);
  }
  typing_.Kill();
  Disappear(delay);
}

void BottomText::Disappear(float delay) {
  // Stops a fade-in that is still under way, so that it does not work against the fade-out.
  KillTweens(bgImage);
  Fade(bgImage, 0, 0.1f).SetDelay(delay);
  if (appearAnimation == AppearAniamtion::SCALE) {
    CompleteTweens(content);
    Scale(content, 0, 0.2f);
    return;
  }
  MoveAnchoredY(node(), kHiddenY, 0.2f).SetDelay(delay).OnComplete(this, [this] {
    // The next line may already have begun.
    if (!typing_.IsPlaying()) bottomText->SetText({});
  });
}

void BottomText::OfferNext(float delay) {
  if (!_btnNextImage) return;
  // Resets the scale to 0 and stops an earlier nudge routine, so that the button grows afresh and
  // only one routine runs.
  HideNext();
  Scale(_btnNextImage, kNextScale, 0.7f).SetDelay(delay).SetEase(Ease::OutBack);
  _btnNextImage->SetTakesHits(true);
  nudging_ = Start(NudgeNext(delay));
}

Routine BottomText::NudgeNext(float delay) {
  co_await Seconds(delay);
  while (_btnNextImage) {
    // After a delay of 0.5 s the first nudge comes 6.5 s after the offer, and later ones follow at
    // 6 s intervals.
    co_await Seconds(kNudgeAfter);
    // The button may have gone or been hidden during the wait.
    if (!_btnNextImage || !_btnNextImage->TakesHits()) co_return;
    PlaySound("UI/nudge");
    PunchScale(_btnNextImage, kNextScale * 0.25f, 0.4f);
  }
}

void BottomText::HideNext() {
  nudging_.Stop();
  if (!_btnNextImage) return;
  _btnNextImage->SetTakesHits(false);
  // Must come before the scale is set, or a growing tween would bring the button back.
  KillTweens(_btnNextImage);
  _btnNextImage->node()->SetLocalScale(0);
}

void BottomText::NextClick() {
  // Hiding comes first: the skip message leads AudioHelper to run a line's callback, which may
  // show the next text, and a later hide would take that away.
  HideText();
  Messenger::Dispatch(EVENT_SKIP_TEXT);
  OnNextClick.Raise();
}

}  // namespace tavi
