#pragma once

#include <string>

#include "frame/pages/base_view.h"

namespace tavi {

class LevelStoryBase;
class SummaryDisplayUI;

/// The closing level's view. It has no tools: only the last story, and the summary after it.
class FinishGameViewController final : public BaseView {
 public:
  /// Plays both and completes the level. `callBack` runs between the two.
  void ShowStory(Callback<> callBack = {}) { Start(PlayEnding(std::move(callBack))); }
  static void OnGameDone();
  static void ShowMagicParticle();

  Ref<LevelStoryBase> story;
  Ref<SummaryDisplayUI> nextUI;

 private:
  Routine PlayEnding(Callback<> afterStory);
  Routine PlayStory();
  Routine PlaySummary();
  void OnStoryAnimation(Ref<Node> character, const std::string& animation);
};

}  // namespace tavi
