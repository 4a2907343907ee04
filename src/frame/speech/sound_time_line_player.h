#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace tavi {

/// Reads a story's dialogue table.
class SoundTimeLinePlayer final : public Component {
 public:
  struct SoundEffect {
    float delay = 0;
    std::string path;
  };

  /// One line of a story; the members are the table's columns. Any text may be empty.
  struct TimeLineData {
    std::string direction;  ///< "Left", "Right" or "None".
    std::string role;       ///< Its head icon is "HeadIcon/" + role.
    float delay = 0;        ///< Before the voice.
    std::string filePath;
    std::string text;
    std::string animation;
    std::string endAnimation;
    std::string interaction;  ///< The node that the child must tap to go on.
    std::vector<SoundEffect> soundEffects;
    bool endsPassage = false;  ///< The story hands back to the level after it.
  };

  /// Lines queued in playing order.
  struct TimeLineScheduler {
    explicit TimeLineScheduler(const std::vector<TimeLineData>& datas) : timeLineQueue(datas.begin(), datas.end()) {}
    std::deque<TimeLineData> timeLineQueue;
  };

  /// The newest player; it makes one when the scene has none.
  static Ref<SoundTimeLinePlayer> Instance();

  /// One line for each row after the header. A table with a bad row logs that row, and the `table`'s name and source,
  /// and has no lines.
  static std::vector<TimeLineData> ReadVoiceData(std::string_view text, std::string_view table = {});
  /// Reads "0.5,Sounds/a;1,Sounds/b". Nothing when an item lacks its delay or its path.
  static std::optional<std::vector<SoundEffect>> DecodeSoundEffect(std::string_view text);

 private:
  void Created() override;

  static inline Ref<SoundTimeLinePlayer> instance_;
};

}  // namespace tavi
