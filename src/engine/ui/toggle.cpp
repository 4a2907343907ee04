/*
 * Clicks and code both change a toggle through SetOn, which settles the group before it shows the
 * marks and raises the event. A group keeps no list of its toggles; it searches the nodes beneath
 * it at each switch.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/describe.h"

namespace tavi {

TAVI_COMPONENT(Toggle, Component) {
  TAVI_FIELDS(interactable, onMark, offMark, onValueChanged);
  type.Property<&Self::IsOn, &Self::SetOn>("isOn");
}

TAVI_COMPONENT(ToggleGroup, Component) { TAVI_FIELDS(allowSwitchOff); }

void Toggle::Created() {
  created_ = true;
  ShowMarks();
}

void Toggle::SetOn(bool on) {
  if (std::exchange(isOn_, on) == on) return;
  const Ref<ToggleGroup> group = InParents<ToggleGroup>();
  // The others are set to false, which does not enter this call again, so the recursion ends
  // there.
  if (on && group) group->SwitchOffOthers(this);
  // Until then the value is scene data, and no change.
  if (!created_) return;
  ShowMarks();
  onValueChanged.Raise(on);
}

void Toggle::OnPointerClick(PointerEvent&) {
  const Ref<ToggleGroup> group = InParents<ToggleGroup>();
  const bool heldOn = isOn_ && group && !group->allowSwitchOff;
  if (interactable && !heldOn) SetOn(!isOn_);
}

void Toggle::ShowMarks() {
  if (onMark) onMark->SetActive(isOn_);
  if (offMark) offMark->SetActive(!isOn_);
}

void ToggleGroup::SwitchOffOthers(Ref<Toggle> spared) {
  for (const Ref<Toggle> toggle : AllInChildren<Toggle>(Search::All)) {
    // A toggle under a nested group is found too, but its nearest group is another one, so it is
    // left alone.
    if (toggle && toggle != spared && toggle->InParents<ToggleGroup>().Get() == this) toggle->SetOn(false);
  }
}

}  // namespace tavi
