#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/singleton.h"

namespace tavi {

class BottomText;

/// The scene's voice player: it speaks a line, has its subtitle shown, and cuts it short when the child skips.
class AudioHelper final : public Singleton<AudioHelper, Lifetime::Scene> {
 public:
  /// Gives the clip's length, also while the sound is off; 0, with a warning, when there is no such clip.
  float PlaySoundEffect(std::string_view path, float volume = 1, float delay = 0);
  /// The voice starts 0.3 s from now, and the callback runs when it is over or skipped; at once, when it is missing.
  /// A line replaces a pending one of the same path. Gives the clip's length.
  float PlaySoundEffectWithText(std::string path, std::string text, bool dirRight, Callback<> callback);

  /// Forgets the pending callback of that voice, and runs it.
  void ExcuteCallBack(std::string_view path);
  /// Ends the oldest pending line.
  void Skip();

  /// Without one, subtitles go out as messages, which carry no side.
  Ref<BottomText> bottomText;

 private:
  struct Line {
    std::string path;
    Callback<> callback;
    int play = 0;  // Tells this line from an earlier, skipped one of the same path.
  };

  void Enabled() override;
  void Disabled() override;
  void OnVoiceEnd(int play);
  void Finish(std::vector<Line>::iterator line);

  std::vector<Line> pending_;
  int plays_ = 0;
};

}  // namespace tavi
