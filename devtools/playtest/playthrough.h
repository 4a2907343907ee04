#pragma once

#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/start.h"
#include "engine/engine.h"
#include "engine/graphics/render_texture.h"
#include "platform/headless_platform.h"
#include "platform/window_platform.h"
#include "playtest/album.h"
#include "playtest/goal.h"
#include "playtest/player.h"
#include "playtest/stats.h"
#include "playtest/toddler.h"

namespace tavi::playtest {

struct Options {
  std::uint64_t seed = 1;
  bool mash = false;
  bool ads = false;
  bool stats = false;
  bool draw = false;
  bool window = false;
  int drawEvery = 1;
  /// Game seconds to wait after each gesture, as a child who looks on before the next: the game's hints then show.
  float dawdle = 0;
  std::string shotsFolder, traceFile;  ///< Empty for none.
  /// Tests put a world of their own here.
  std::function<bool(Engine&, const StartOptions&)> startGame = StartGame;
};

/// One run of the real game to a goal: headless, on the step clock, in a data folder of its own.
class Playthrough final : public Stage, public Object {
 public:
  Playthrough(std::unique_ptr<Goal> goal, Options options);

  /// Returns at the goal, and otherwise throws Failure. The game then stands as it was.
  void Play();
  /// False when the game has ended.
  bool SaveScreen(const std::filesystem::path& file) const;

  float Now() const override { return static_cast<float>(steps_) * Time::kStep; }
  const std::deque<std::string>& LastGestures() const { return lastGestures_; }
  const Stats& Measurements() const { return stats_; }

 private:
  /// A run of the program, from its start to its end.
  struct Launch {
    Launch(const std::string& dataFolder, bool inWindow);
    std::unique_ptr<HeadlessPlatform> headless;  // One of these two.
    std::unique_ptr<WindowPlatform> window;
    Platform& platform;
    Engine engine{platform};
    RenderTexturePtr screen;
  };

  void PlayToGoal();
  bool TakeTurn();
  /// Past the missing levels, to the next one there is, or the closing one.
  void SkipToNextLevel();
  void Start(const std::string& scene, int unlockedLevel);
  int NextLevel() const;
  bool IsAstray(Ref<Node> node) const;
  void CheckProgress(const Sight& sight) const;

  void StepEngine() override;
  std::string ScreenName() const;
  void Draw();
  void Record();
  void TakeDueShots();
  void Trace(std::string_view kind, std::string_view what);

  Sight See() override;
  bool MayPress(Vec2 point) const override;
  void Announce(const std::string& gesture) override;
  void Pose(const std::string& caption, float delay) override;

  std::unique_ptr<Goal> goal_;
  Options options_;
  std::int64_t steps_ = 0;
  Stats stats_;
  Ref<Node> miniGame_;

  std::ofstream trace_;
  std::deque<std::string> lastGestures_;
  int gesturesAnnounced_ = 0;
  float lastGesture_ = 0;  // When the last gesture ended.
  std::optional<Album> album_;
  float lastShot_ = -1;
  std::multimap<float, std::string> duePoses_;

  Referee referee_;
  Player player_;
  Toddler toddler_;
  TemporaryFolder dataFolder_;
  std::optional<Launch> launch_;
};

}  // namespace tavi::playtest
