/*
 * Runs the real game until its goal is reached or a Failure is thrown. PlayToGoal alternates a few
 * steps with a turn, in which one Sight goes to the player, the goal and, if mashing, the toddler;
 * their gestures come back through the Stage functions. Game time moves only in StepEngine, which
 * also lets the referee, the goal and the player watch each step. Start replaces the launch, as
 * closing and reopening the program would, while the step count, the data folder and what the
 * player has learned carry on.
 */
#include "playtest/playthrough.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/host/settings.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "frame/pages/loading.h"
#include "frame/pages/unlock_manager.h"
#include "pages/map/map_node.h"
#include "playtest/stall_report.h"

namespace tavi::playtest {
namespace {

constexpr int kStepsBetweenLooks = 12;
constexpr float kPatience = 90;          // Game seconds without news that make a stall.
constexpr float kMovesWithoutNews = 24;  // A child who dawdles may make this many before something new shows.
constexpr float kLongestRun = 3 * 3600;  // Beyond this it is going round in circles.
constexpr std::size_t kGesturesKept = 15;

std::string_view KindName(Manifest::Sound::Kind kind) {
  switch (kind) {
    case Manifest::Sound::Kind::Voice:
      return "voice";
    case Manifest::Sound::Kind::Music:
      return "music";
    case Manifest::Sound::Kind::Effect:
      break;
  }
  return "effect";
}

}  // namespace

// Makes exactly one of the two platforms. Members are set up in the order of their declaration, so
// the platform exists before the engine that refers to it, and is destroyed after it.
Playthrough::Launch::Launch(const std::string& dataFolder, bool inWindow)
    : headless(inWindow ? nullptr : std::make_unique<HeadlessPlatform>(dataFolder, true)),
      window(inWindow ? std::make_unique<WindowPlatform>(false, dataFolder) : nullptr),
      platform(inWindow ? static_cast<Platform&>(*window) : *headless) {}

Playthrough::Playthrough(std::unique_ptr<Goal> goal, Options options)
    : goal_(std::move(goal)),
      options_(std::move(options)),
      referee_([this](Log::Level, std::string_view message) { Trace("log", message); }),
      player_(*this, options_.seed + 1),
      toddler_(*this, ~options_.seed) {
  if (!options_.shotsFolder.empty()) album_.emplace(options_.shotsFolder);
  if (!options_.traceFile.empty()) trace_.open(options_.traceFile);
  // A stream that was never asked to open counts as good, so a run without a trace file passes.
  if (!trace_) throw std::runtime_error("cannot write " + options_.traceFile);
}

void Playthrough::Play() {
  try {
    PlayToGoal();
  } catch (const Failure&) {
    if (album_) album_->Close();
    // The launch is kept here, unlike at the goal, so that SaveScreen still has a game to capture.
    throw;
  }
  Pose("the end", 0);
  if (album_) album_->Close();
  launch_.reset();
  // Closing the game may log complaints too, so the log is judged once more after it.
  referee_.JudgeLog();
  if (trace_.is_open() && !trace_.flush()) throw std::runtime_error("cannot write " + options_.traceFile);
}

bool Playthrough::SaveScreen(const std::filesystem::path& file) const {
  if (launch_) SavePng(Graphics::CaptureScreen(), file);
  return launch_.has_value();
}

void Playthrough::PlayToGoal() {
  Start(goal_->firstScene, goal_->firstLevel);
  for (bool playing = true; playing;) {
    if (launch_->platform.IsQuitting()) Start(StartOptions::kLaunchScene, 1);
    Step(kStepsBetweenLooks);
    const int announced = gesturesAnnounced_;
    playing = TakeTurn();
    // A gesture is over when its turn is: the finger is lifted, and a child who dawdles waits from here.
    if (gesturesAnnounced_ != announced) {
      Trace("lifted", "");
      lastGesture_ = Now();
    }
  }
}

/// False at the goal.
bool Playthrough::TakeTurn() {
  const Sight sight = See();
  player_.Notice(sight);
  const Goal::Verdict verdict = goal_->Pursue(sight, referee_);
  // Wait keeps the run going without a gesture and without the check for a stall; any other
  // verdict but Play ends it.
  if (verdict != Goal::Verdict::Play) return verdict == Goal::Verdict::Wait;
  CheckProgress(sight);
  if (Now() - lastGesture_ < options_.dawdle) return true;

  // A level without a scene can never be won, so the run passes over it once the map is there.
  if (!Scenes::Exists(SceneOfLevel(NextLevel())) && Node::Root().InChildren<MapNode>()) {
    SkipToNextLevel();
  } else if (!options_.mash || !toddler_.Act(sight, player_.SecondsWithoutNews())) {
    // What the goal seeks goes before the player's own choice, and both come after a toddler who
    // has acted.
    if (!player_.Open(sight, goal_->Sought())) player_.Act(sight, goal_->Explored());
  }
  return true;
}

void Playthrough::SkipToNextLevel() {
  if (NextLevel() == kClosingLevel) throw Failure("there is no scene " + SceneOfLevel(kClosingLevel));
  // If levels 4 and 5 have no scene and 6 has one, a run that stands at 4 goes on with 6. Without
  // any it ends at the closing level.
  int next = NextLevel() + 1;
  while (next < kClosingLevel && !Scenes::Exists(SceneOfLevel(next))) ++next;
  RunFor(4);  // The map opens the node that was won.
  Pose("no level " + std::to_string(NextLevel()), 0);
  Start(StartOptions::kLaunchScene, next);
}

void Playthrough::Start(const std::string& scene, int unlockedLevel) {
  // Ended first, so that whatever the former launch logs while closing is traced before the line
  // of the new start.
  launch_.reset();
  Trace("start", scene);
  launch_.emplace(dataFolder_.Path(), options_.window);
  // Listeners are added before the game starts, or the first scene and settings would be missing
  // from the trace.
  Settings::OnSet().Add(
      this, [this](const std::string& key, int value) { Trace("setting", fmt::format("{}={}", key, value)); });
  Scenes::OnLoaded().Add(this, [this](const std::string& name) {
    Trace("scene", name);
    // A round ends only when the scene being left was completed, not at each change of scene.
    if (name == Loading::kSceneBetween && referee_.TimesCompleted(*Loading::prevSceneName) > 0) stats_.EndRound();
  });
  UnlockManager::instance().SetMapLevel(unlockedLevel);
  const bool started =
      options_.startGame(launch_->engine, {.scene = scene, .demoAds = options_.ads, .seed = options_.seed});
  // Judged before the result, since a complaint in the log says more than that the start failed.
  referee_.JudgeLog();
  if (!started) throw Failure("the game did not start");
}

// Never beyond the goal's last level: with 9 unlocked and a last level of 6 it is 6.
int Playthrough::NextLevel() const { return std::min(UnlockManager::instance().GetUnlockMapLevel(), goal_->lastLevel); }

// On the map only the place of the next level is right, and only if its scene exists. A node
// without a MapNode is never astray.
bool Playthrough::IsAstray(Ref<Node> node) const {
  const Ref<MapNode> place = node->Get<MapNode>();
  return place && (place->Level() != NextLevel() || !Scenes::Exists(SceneOfLevel(place->Level())));
}

void Playthrough::CheckProgress(const Sight& sight) const {
  // With a dawdle of 5 s the patience is 90 + 24 * 5 = 210 s.
  const float patience = kPatience + kMovesWithoutNews * options_.dawdle;
  if (player_.SecondsWithoutNews() > patience) {
    throw Failure(fmt::format("stuck: nothing new for {} s{}", patience, StallReport(sight)));
  }
  if (Now() > kLongestRun) throw Failure("going round in circles" + StallReport(sight));
}

void Playthrough::StepEngine() {
  const auto step = [this] { launch_->engine.Step(); };
  // With drawEvery at 3, steps 0, 3, 6 and so on are drawn.
  const bool draws = (options_.draw || options_.window) && steps_ % options_.drawEvery == 0;
  const std::function<void()> draw = draws ? [this] { Draw(); } : std::function<void()>();
  if (options_.stats) {
    stats_.Measure(ScreenName(), step, draw);
  } else {
    step();
    if (draw) draw();
  }
  ++steps_;

  // Recorded before the judging, which may throw: the trace then still has the sounds of the step
  // that failed.
  Record();
  referee_.Judge();
  goal_->Watch();
  player_.Watch();
}

std::string Playthrough::ScreenName() const {
  constexpr float kStartUp = 1;  // A run that starts in a level has no overlay to load under.
  if (Loading::current || Now() < kStartUp || Scenes::ActiveName() == StartOptions::kLaunchScene) return "(loading)";
  return miniGame_ ? miniGame_->name : Scenes::ActiveName();
}

void Playthrough::Draw() {
  if (launch_->window) return launch_->window->ShowOnly();
  if (!launch_->screen) launch_->screen = RenderTexture::Create(kScreenWidth, kScreenHeight);
  Graphics::LoadSlice();
  launch_->screen->Clear();
  Camera::Main()->Render(*launch_->screen);
  launch_->screen->ReadPixels({0, 0, 1, 1});  // Waits for the driver, which would otherwise only queue the work.
}

/// Traces this step's sounds, and takes a picture near the end of each spoken line.
void Playthrough::Record() {
  if (!launch_->headless) return;
  // The list is emptied as it is read, so a sound is traced once.
  for (const std::string& name : std::exchange(launch_->headless->soundsPlayed, {})) {
    const Manifest::Sound& sound = Assets::Index().sounds.at(name);
    Trace("sound", fmt::format("{} ({}, {:.2f} s)", name, KindName(sound.kind), sound.seconds));
    // A line of 2 s is pictured 1.8 s after it starts, while it is still being spoken.
    if (sound.kind == Manifest::Sound::Kind::Voice) Pose(name, sound.seconds * 0.9f);
  }
  TakeDueShots();
}

void Playthrough::TakeDueShots() {
  constexpr float kLeastGap = 0.6f;
  while (!duePoses_.empty() && duePoses_.begin()->first <= Now()) {
    const std::string caption = std::move(duePoses_.extract(duePoses_.begin()).mapped());
    // A picture too soon after the last is dropped, not put off: of three due at 10.0, 10.3 and
    // 10.7 s the second is lost. Only Pose adds to the list, and only with an album, so album_ is
    // set here.
    if (Now() - lastShot_ < kLeastGap) continue;
    lastShot_ = Now();
    album_->Shoot(fmt::format("{} {}", Scenes::ActiveName(), caption));
  }
}

void Playthrough::Trace(std::string_view kind, std::string_view what) {
  if (trace_.is_open()) trace_ << fmt::format("{:8.2f} {:8}{}\n", Now(), kind, what);
}

Sight Playthrough::See() {
  Sight sight = Look();
  miniGame_ = sight.miniGame;
  // Only an open mini-game is reported; the referee notices the closing by its own reference going
  // empty.
  if (sight.miniGame) referee_.NoticeMiniGame(sight.miniGame);
  // The player never learns of places on the map that would lead it away from the next level.
  std::erase_if(sight.controls, [this](const Control& control) { return IsAstray(control.node); });
  return sight;
}

// One astray place under the point is enough to refuse it, whatever else lies there.
bool Playthrough::MayPress(Vec2 point) const {
  return std::ranges::none_of(Physics::OverlapPoint(ToWorld(point)),
                              [this](Ref<Collider> hit) { return IsAstray(hit); });
}

void Playthrough::Announce(const std::string& gesture) {
  Trace("gesture", gesture);
  ++gesturesAnnounced_;
  lastGestures_.push_back(fmt::format("{:8.2f} {}", Now(), gesture));
  if (lastGestures_.size() > kGesturesKept) lastGestures_.pop_front();
}

void Playthrough::Pose(const std::string& caption, float delay) {
  if (!album_ || !goal_->HasBegun()) return;
  // Several pictures may fall due at the same time, hence a multimap. With no delay the picture is
  // taken at once, unless the last was too recent.
  duePoses_.emplace(Now() + delay, caption);
  TakeDueShots();
}

}  // namespace tavi::playtest
