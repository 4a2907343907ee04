#pragma once

#include "engine/scene/event.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer_event.h"

namespace tavi {

/// A switch that a click flips. It belongs to the nearest ToggleGroup above it, if there is one.
class Toggle : public Component, public PointerClickHandler {
 public:
  bool interactable = true;
  /// Nodes that are active only while the toggle is on, and only while it is off. Both are optional.
  Ref<Node> onMark, offMark;
  Event<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  /// Setting the present value raises nothing. The others of its group go off before this one reports that it is on.
  void SetOn(bool on);

  void OnPointerClick(PointerEvent& event) override;

 protected:
  void Created() override;

 private:
  void ShowMarks();

  bool isOn_ = false;
  bool created_ = false;
};

/// Of the toggles under it at most one is on. They may all start off, and code may always switch one off.
class ToggleGroup : public Component {
 public:
  /// Whether a click on the toggle that is on switches it off.
  bool allowSwitchOff = false;

  void SetAllOff() { SwitchOffOthers({}); }

 private:
  friend class Toggle;
  void SwitchOffOthers(Ref<Toggle> spared);
};

}  // namespace tavi
