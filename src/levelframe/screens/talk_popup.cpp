/*
 * Runs the whole talk as one routine that shows a bubble, waits out its voice, arms the next
 * button and waits for the tap. The button reaches the routine through `tapped_`, which the
 * `onNext` callback sets. After the last bubble the view hides and the game finishes.
 */
#include "levelframe/screens/talk_popup.h"

#include "engine/audio/audio_clip.h"
#include "engine/scene/describe.h"
#include "frame/audio/audio_manager.h"

namespace tavi {

TAVI_COMPONENT(TalkPopup, MiniGame) { TAVI_FIELDS(talk, bubbles, nextLine, left, right); }

void TalkPopup::Close() {
  talk->StopSound();
  MiniGame::Close();
}

Routine TalkPopup::Intro() {
  for (std::size_t i = 0; i < bubbles.size(); ++i) {
    const Bubble bubble = bubbles[i];
    if (bubble.right) {
      talk->ShowRight(bubble.picture, bubble.voice, true);
    } else {
      talk->ShowLeft(bubble.picture, bubble.voice, true);
    }
    if (const Ref<Bone2D::Armature> speaker = bubble.right ? right : left) React(speaker, "talk");
    // The bubble grows for half a second, and then it is said.
    co_await Seconds(0.6f + LoadSoundOrWarn(bubble.voice).Length());
    // Cleared before the button is armed, or the last bubble's tap would count for this one.
    tapped_ = false;
    talk->SetEnabled(true);
    // Set anew for each bubble, since OnClickNext empties it and disables the view.
    talk->onNext = {this, [this] { tapped_ = true; }};
    talk->ShowNextBtn();
    if (i == 0) {
      ShowHandClickTip(talk->btnNext);
      Say({nextLine});
    }
    co_await Until([this] { return tapped_; });
    HideHandClickTip();
  }
  talk->Hide();
  DelayFinish({}, 0);
}

}  // namespace tavi
