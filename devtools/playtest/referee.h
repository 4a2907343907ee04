#pragma once

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

namespace tavi::playtest {

/// Ends a run from wherever it is. The message says what went wrong.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Judges a run: nothing may be logged as a warning or an error, no level be counted twice, and no loop outlast the
/// scene or the mini-game that started it.
class Referee {
 public:
  /// Takes the log for as long as it lives, and passes every line on.
  explicit Referee(Log::Sink passOn);
  Referee(const Referee&) = delete;
  Referee& operator=(const Referee&) = delete;
  ~Referee();

  /// After every step. These two throw Failure.
  void Judge();
  void JudgeLog() const;
  /// Whenever a mini-game is in sight.
  void NoticeMiniGame(Ref<Node> game);

  int TimesCompleted(const std::string& scene) const { return static_cast<int>(completed_.count(scene)); }

 private:
  using Loops = std::vector<Ref<AudioSource>>;

  static Loops SoundingLoops();
  void JudgeLoopsOfFormerScene();
  void JudgeLoopsOfMiniGame();
  void JudgeLevelCount();

  Log::Sink formerSink_;
  std::string complaints_;

  std::string scene_;
  std::optional<int> levelCount_;
  bool counted_ = false;  // In this visit to the scene.
  std::multiset<std::string> completed_;

  Loops survivors_;
  Ref<Node> game_;
  std::optional<Loops> loopsBeforeGame_;
};

}  // namespace tavi::playtest
