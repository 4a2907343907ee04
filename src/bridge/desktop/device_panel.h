#pragma once

#include <deque>
#include <string>

#include "engine/core/callback.h"
#include "engine/scene/node.h"

// What the desktop's device side draws. None of it uses tweens, as it must go on at time scale 0.
namespace tavi {

class CanvasGroup;
class Text;

/// A dialog, page or ad over the whole game, which has all the input until it is answered. The back key answers no.
class DevicePanel final : public Component {
 public:
  /// `answered` is called exactly once.
  static Ref<DevicePanel> Open(std::string_view templateName, Callback<bool> answered = {});

  void Accept() { Answer(true); }
  void Cancel() { Answer(false); }

  Ref<Node> card;
  Ref<Text> words;

 private:
  void Tick() override;
  void Answer(bool yes);

  Callback<bool> answered_;
  float age_ = 0;
};

/// Short messages near the bottom of the picture, one after another. They take no input.
class DeviceToasts final : public Component {
 public:
  /// A message that is already showing or waiting is not repeated.
  void Add(const std::string& message);

  Ref<CanvasGroup> bubble;
  Ref<Text> words;

 private:
  Routine ShowAll();
  Routine FadeTo(float alpha);

  std::deque<std::string> waiting_;
};

}  // namespace tavi
