#pragma once

#include <string>
#include <vector>

#include "engine/scene/record.h"
#include "levelframe/minigame/mini_game.h"
#include "levelframe/screens/talk_ui_controller.h"

namespace tavi {

/// A short talk of picture bubbles between two friends, one tap after each. It closes itself after the last.
class TalkPopup final : public MiniGame {
 public:
  struct Bubble {
    std::string picture;  ///< In the raw folder.
    std::string voice;
    bool right = false;  ///< Said by the speaker on the right.
    TAVI_RECORD(picture, voice, right)
  };

  void Close() override;

  Ref<TalkUIController> talk;
  std::vector<Bubble> bubbles;
  std::string nextLine;  ///< Said, without "Vo/", when the next button first comes.
  /// The two who talk, nodding while it is their turn.
  Ref<Bone2D::Armature> left, right;

 private:
  Routine Intro() override;
  void OnGivenUp() override { talk->StopSound(); }

  bool tapped_ = false;
};

}  // namespace tavi
