#pragma once

#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/node.h"

namespace tavi {

class Text;

/// A story told in pictures: each caption is spoken and typed while a strip of pictures slides on by one screen.
/// It plays once, and raises one of its two events, never both. The template "Summary" has the children that it needs.
class SummaryDisplayUI final : public Component {
 public:
  /// The cover, then the captions. They play only while OnFinished has a listener.
  void Show();
  /// The captions at once.
  void ShowText() { Start(PlayCaptions()); }
  void Skip();
  RoutineHandle DelayCall(float delay, std::function<void()> callback) { return After(delay, std::move(callback)); }

  std::string startSoundPath;
  std::string soundPath;      ///< The first caption's voice is this followed by 1.
  std::string typeSoundPath;  ///< Loops under the captions.
  std::vector<std::string> displayStrings;

  Event<> OnFinished, OnSkiped;

 private:
  void Created() override;

  Routine Display();
  Routine PlayCaptions();
  Routine PlayNextCaption();
  void OnClickSkip();

  Ref<Node> _maskImage, _textBGImage, _nextDisplay, _btnSkip;
  Ref<Text> _nextText;
  std::size_t soundIndex = 0;
  std::string _currentSoundName;
};

}  // namespace tavi
