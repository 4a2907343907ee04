#pragma once

#include <string_view>

#include "engine/host/settings.h"
#include "engine/scene/node.h"

namespace tavi {

class Text;

/// A small card for a parent that says why progress will not be kept. Each page offers it as it comes in sight, once
/// for each of the settings file's troubles in a run. It takes no touch but its own, and a tap on it puts it away.
class ProgressNote final : public Component {
 public:
  /// Shows the first trouble that this run has not told of yet, unless a note is up.
  static void ShowIfDue();
  static std::string_view Words(Settings::Trouble trouble);
  void OnClickClose();

  Ref<Node> card;
  Ref<Text> words;

 private:
  void Created() override;
  void Destroyed() override;
  Routine ComeIn();
  Routine GoAway();

  Vec2 place_;
};

}  // namespace tavi
