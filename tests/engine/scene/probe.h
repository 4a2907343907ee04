/*
 * Defines the component that the scene tests observe. Its lifecycle methods and named calls go
 * through Note, which writes to one static diary shared by the probes and then runs the hook.
 * Tests set the hook to act in the middle of a step and read the diary to see the order of events.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/world_local.h"
#include "engine/scene/event.h"
#include "engine/scene/node.h"
#include "engine/scene/record.h"

namespace tavi {

/// Writes what happens to it in a diary, as "node.Step".
class Probe : public Component {
 public:
  enum class Mood { Sad = -1, Calm, Wild = 100 };
  struct Entry {
    int count = 0;
    Ref<Node> where;
    TAVI_RECORD(count, where)
  };

  static void Write(const std::string& line) { *diary_ += (diary_->empty() ? "" : " ") + line; }
  // Leaves the diary empty, so calling it without using the result discards what came before.
  static std::string TakeDiary() { return std::exchange(*diary_, {}); }

  void Poke() { Note("Poke"); }
  void Poke(int times) { Note("Poke" + std::to_string(times)); }
  void Greet(Ref<Probe> who) { Note("Greet:" + (who ? who->node()->name : "nobody")); }
  Routine Later();

  float speed = 0;
  Mood mood = Mood::Calm;
  Color tint;
  Ref<Probe> other;
  std::vector<Entry> entries;
  Event<Ref<Node>> onTouch;
  /// Runs inside each step, with the step's name.
  std::function<void(const std::string&)> hook;

 private:
  void Note(const std::string& step) {
    Write(node()->name + "." + step);
    // The hook comes last because it may destroy this very probe, and nothing here is touched
    // after it.
    if (hook) hook(step);
  }
  void Created() override { Note("Created"); }
  void Enabled() override { Note("Enabled"); }
  void Begin() override { Note("Begin"); }
  void Disabled() override { Note("Disabled"); }
  void Destroyed() override { Note("Destroyed"); }
  // Ticks reach the hook but not the diary, which would otherwise gain an entry with every step.
  void Tick() override {
    if (hook) hook("Tick");
  }

  static inline WorldLocal<std::string> diary_;
};

class FancyProbe : public Probe {
 public:
  bool fancy = false;
};

}  // namespace tavi
