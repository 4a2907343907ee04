#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "frame/audio/audio_manager.h"
#include "support/game_test.h"

namespace tavi {

using testing::ElementsAre;
using testing::IsEmpty;

class ToolTest : public GameTest {
 protected:
  ToolTest() { DefineSound("hum", 2); }

  /// Builds a scene and lets it begin.
  void Open(const std::string& yaml) {
    Make(yaml);
    Step();
  }

  template <class... Args>
  void Note(Event<Args...>& event, const std::string& name) {
    event.Add(this, [this, name] { notes_.push_back(name); });
  }
  /// What was noted since the last call, with repeats in a row as one.
  std::vector<std::string> Notes() {
    notes_.erase(std::unique(notes_.begin(), notes_.end()), notes_.end());
    return std::exchange(notes_, {});
  }

  /// Picks something up and holds it over a place, long enough for it to catch up.
  void Carry(Ref<Node> what, Vec2 to) {
    Press(what);
    Step();  // A sprite takes its grip in the step after the press.
    MoveTo(to, 10);
    Step(20);
    MoveTo(to + Vec2(1, 0));
  }
  void Carry(Ref<Node> what, Ref<Node> to) { Carry(what, PointOf(to)); }

  static bool Humming() { return static_cast<bool>(AudioManager::Instance()->GetMusicByPath("hum")); }

  std::vector<std::string> notes_;
};

}  // namespace tavi
