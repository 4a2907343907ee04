#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/scene/node.h"
#include "tools/tool_topics.h"

namespace tavi {

class Image;
class Text;

/// The progress bar of rubbing, filling and collecting. It serves several steps in turn, each under a key, and
/// remembers their fills. A key whose bar has filled is retired, and showProgress ignores it from then on.
class ProgressIndicator final : public Component {
 public:
  static constexpr auto EVENT_SHOW_PROGRESS = kShowProgress;
  static constexpr auto EVENT_HIDE_PROGRESS = kHideProgress;
  static constexpr auto EVENT_SET_PROGRESS = kSetProgress;
  static constexpr auto EVENT_CLEAR_PROGRESS = kClearProgress;
  static constexpr Topic<std::string> EVENT_RESET_PROGRESS{"event_reset_progress_indicator_progress"};
  static constexpr Topic<float, float, float> EVENT_ANIMATION_PROGRESS{"event_animation_progress"};

  /// Harmless to call at every stroke.
  void showProgress(const std::string& key);
  /// The fill creeps up to the fraction, and never goes down. A key that is new is only registered.
  void setProgress(const std::string& key, float fraction);
  void hideProgress(Callback<> onHidden = {});
  /// Retires the key and empties the bar.
  void resetProgress(const std::string& key);
  /// Forgets the key, so that it can start again.
  void clearProgressData(const std::string& key);
  /// Fills by itself, and then hides.
  void progressFromTo(float from, float to, float duration);
  /// The last fraction set for a key that is not retired, or 0.
  float GetProgress(const std::string& key) const;

  Ref<Image> background;  ///< Its node is what pops in and out.
  Ref<Image> progress;
  Ref<Text> text;  ///< Optional: the percentage.
  Ref<Node> mark;  ///< Optional: rides on the end of the fill.

 private:
  void Created() override;
  void Enabled() override;
  void Tick() override;
  void Disabled() override;

  void SwitchTo(const std::string& key, float fill);
  void ShowFill(float fill);
  void WritePercentage();
  void Retire(std::string key);
  void Empty() { SwitchTo("", 0); }
  void HideAndEmpty() { hideProgress({this, &ProgressIndicator::Empty}); }

  static constexpr float m_speed = 0.03f;  // The fill's rise in a frame.

  std::map<std::string, float> progressDic;
  std::set<std::string> completedProgressDic;  // The retired keys.
  std::string m_currentProgressKey;            // Empty while nothing is rising.
  float m_tempAddPercent = 0;                  // What is still to be added to the fill.
  Vec2 markStartPos;
};

}  // namespace tavi
