#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "frame/resources/preload.h"

namespace tavi {

class BaseView;
class Graphic;

/// A screen over the page: a backdrop that dims and a panel that moves in. Every Show makes a new one, and Close
/// destroys it.
class BasePopUp : public ImageOwner {
 public:
  enum class AnimType { TopToCenter, Scale, LeftToRight };

  /// Makes the template under the page's canvas. A Scale popup grows out of `scaleCenter` and shrinks back into it.
  template <class T = BasePopUp>
  static Ref<T> Show(std::string_view name, Ref<Node> scaleCenter = {}) {
    const Ref<Node> popup = Make(name, scaleCenter);
    return popup ? popup->Get<T>() : nullptr;
  }

  /// Blocks input and leaves. OnClose and the popup's end come 1.45 s later, and input stays blocked for a moment
  /// after that.
  virtual void Close();

  Ref<Graphic> mask;
  Ref<Node> container;
  AnimType animType = AnimType::Scale;
  /// These take no touches until the popup has arrived.
  std::vector<Ref<Graphic>> animDisables;
  /// A view that must be ready before the popup preloads.
  Ref<BaseView> checkViewLoaded;
  Ref<Node> scaleCenter;

  Event<> onStartEvent, onShowEvent, onCloseEvent;
  Event<> closeEvent;  ///< When a LeftToRight popup starts to leave.

 protected:
  void Begin() override { Start(Open()); }
  virtual void StartPreLoad() { Start(PreloadAndAppear()); }
  /// Preloaded, and still out of sight: set the screen up.
  virtual void OnStart() { onStartEvent.Raise(); }
  /// Arrived: start playing.
  virtual void OnShow() { onShowEvent.Raise(); }
  /// Out of sight again. It resumes what the opening paused.
  virtual void OnClose();
  RoutineHandle DelayCallFunc(float delay, std::function<void()> callback) { return After(delay, std::move(callback)); }

 private:
  static Ref<Node> Make(std::string_view name, Ref<Node> from);

  Routine Open();
  Routine PreloadAndAppear();
  Routine Leave();
  void HideContainer();
  Routine MoveIn();
  Routine MoveOut();
  void SetTouchable(bool touchable);

  Vec3 containerPos_;
};

/// Whether a popup, a dialog or an input blocker stands in front of the page, which then waits for that and not for the
/// child's touch on the page itself.
bool SomethingIsInFront();

}  // namespace tavi
