/*
 * Throws a Failure when the game breaks a rule that holds in every level: it logs a complaint, a
 * loop outlives its scene or mini-game, or a completion is counted twice. Judge must run after
 * each step, because it works by comparing with what it saw before.
 */
#include "playtest/referee.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "frame/audio/audio_manager.h"
#include "frame/pages/loading.h"
#include "frame/pages/unlock_manager.h"

namespace tavi::playtest {

Referee::Referee(Log::Sink passOn)
    : formerSink_(Log::SetSink([this, passOn = std::move(passOn)](Log::Level level, std::string_view message) {
        // Only collected here, in the midst of the game's own code; JudgeLog throws later.
        if (level != Log::Level::Info) complaints_.append("\n  ").append(message);
        passOn(level, message);
      })) {}

Referee::~Referee() { Log::SetSink(formerSink_); }

void Referee::Judge() {
  JudgeLog();
  if (scene_ != Scenes::ActiveName()) {
    scene_ = Scenes::ActiveName();
    counted_ = false;
    // What sounds as the loading scene begins belongs to the scene being left.
    if (scene_ == Loading::kSceneBetween) survivors_ = SoundingLoops();
  }
  JudgeLoopsOfFormerScene();
  JudgeLoopsOfMiniGame();
  JudgeLevelCount();
}

void Referee::JudgeLog() const {
  if (!complaints_.empty()) throw Failure("the game complained:" + complaints_);
}

void Referee::NoticeMiniGame(Ref<Node> game) {
  // Being told of the same game again changes nothing, so the list stays that from before its
  // loops could be noticed.
  if (std::exchange(game_, game) != game) loopsBeforeGame_ = SoundingLoops();
}

/// The background tune belongs to no scene, and is left out.
Referee::Loops Referee::SoundingLoops() {
  Loops loops = Node::Root().AllInChildren<AudioSource>();
  std::erase_if(loops, [](Ref<AudioSource> source) {
    return !source->IsLooping() || !source->IsPlaying() || source->Get<AudioManager>();
  });
  return loops;
}

void Referee::JudgeLoopsOfFormerScene() {
  // Loops have until the loading is over to fall silent.
  if (Loading::current) return;
  for (const Ref<AudioSource> loop : std::exchange(survivors_, {})) {
    if (loop && loop->IsPlaying()) throw Failure("a loop of a former scene still sounds: " + loop->Clip().Name());
  }
}

void Referee::JudgeLoopsOfMiniGame() {
  // An empty game_ with a list still kept means that the mini-game has just closed.
  if (game_ || !loopsBeforeGame_) return;
  const Loops before = *std::exchange(loopsBeforeGame_, std::nullopt);
  for (const Ref<AudioSource> loop : SoundingLoops()) {
    if (!std::ranges::count(before, loop)) {
      throw Failure("a closed mini-game's loop still sounds: " + loop->Clip().Name());
    }
  }
}

void Referee::JudgeLevelCount() {
  const int count = UnlockManager::instance().GetLvCompleteCount();
  // The first call finds no former count and gives a rise of 0, so earlier completions are not
  // held against the scene.
  const int rise = count - std::exchange(levelCount_, count).value_or(count);
  if (rise <= 0) return;
  if (std::exchange(counted_, true) || rise > 1) throw Failure(scene_ + " was counted as completed twice");
  completed_.insert(scene_);
}

}  // namespace tavi::playtest
