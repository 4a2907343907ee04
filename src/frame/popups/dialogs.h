#pragma once

#include <string>
#include <string_view>

#include "engine/scene/event.h"
#include "engine/scene/node.h"

/// Dialogs that are used once: create one, Show it, and let go of it. Creating gives nothing when the template is
/// missing.
namespace tavi {

class Image;
class Text;

/// A box over a backdrop that blocks the page from the moment it is made.
class Dialog : public Component {
 public:
  Ref<Image> mask;
  Ref<Node> container;

 protected:
  void Created() override;
};

class YesNoDialog : public Dialog {
 public:
  /// The answer comes 1.3 s after the press. A child who cannot read goes by the picture and the voice, so a question
  /// of your own needs a sprite and a spoken line of its own. An empty text or name keeps the template's.
  void Show(std::string text, Callback<bool> callback, std::string_view pictureName = {}, std::string voiceName = {});
  void OnClickYES() { Answer(true); }
  void OnClickNO() { Answer(false); }

  Ref<Text> txtInfo;
  Ref<Image> picture;
  std::string voice;  ///< The question, spoken as the box opens.
  Event<bool> OnCallBack;

 private:
  void Answer(bool result);
  void Finish(bool result);
  /// A child who has not answered hears the question once more, and after that the soft nudge.
  Routine AskAgain();
};

/// Gives a kind of dialog its `instance`: the newest one, until one of them is destroyed.
template <class Self, class Base>
class WithInstance : public Base {
 public:
  static inline Ref<Self> instance;

 protected:
  void Created() override {
    instance = static_cast<Self*>(this);
    Base::Created();
  }
  void Destroyed() override { instance = {}; }
};

class ConfirmPopUpController final : public WithInstance<ConfirmPopUpController, YesNoDialog> {
 public:
  /// Its own question is whether to go to the map.
  static Ref<ConfirmPopUpController> CreateAlert();
  /// Its own question is whether to start again.
  static Ref<ConfirmPopUpController> CreateRestart();
};

class AlertPopUpController final : public WithInstance<AlertPopUpController, YesNoDialog> {
 public:
  static Ref<AlertPopUpController> Create();
};

class CongratulationPopUpController final : public WithInstance<CongratulationPopUpController, YesNoDialog> {
 public:
  static Ref<CongratulationPopUpController> Create();
  void OnClickScreen() { OnClickYES(); }
};

/// A tip with one button.
class GameTipPopUpController final : public WithInstance<GameTipPopUpController, Dialog> {
 public:
  static Ref<GameTipPopUpController> CreateAlert();
  void Show(std::string tip, Callback<> callback);
  void OnClickClose();

  Ref<Text> word;
  Event<> OnCallBack;
};

}  // namespace tavi
