#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace tavi {

class Tween;

/// A full-screen input blocker. They form a stack, and are counted, not paired: every Show needs one Remove.
class BlockLayer final : public Component {
 public:
  static void Show(std::string_view name = "BlockLayer2");
  /// Takes the newest one off the stack at once, and off the screen after the delay.
  static void Remove(float delay = 0);
  /// Blocks input for that long.
  static void ShowFor(float seconds);
  /// Blocks input until the tween completes or is killed. `owner` must last as long as the scene.
  static void ShowDuring(const Tween& tween, Owner owner);

  /// A Show whose Remove cannot be forgotten: it comes at Release or with the hold's end. Held by a routine, it also
  /// ends when the routine is stopped, its tween killed or its owner destroyed.
  class [[nodiscard]] Hold {
   public:
    Hold() { Show(); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() { Release(); }
    void Release(float delay = 0) {
      if (std::exchange(held_, false)) Remove(delay);
    }

   private:
    bool held_ = true;
  };

 private:
  void Created() override;
};

}  // namespace tavi
