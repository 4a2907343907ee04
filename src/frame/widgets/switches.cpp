/*
 * Lets a plain field choose what a node shows. The display components compare displayIndex with a
 * private shownIndex_ in Tick, so a clip can simply write the field and the change is applied
 * once. SliderState instead places its handle in every tick, and SwitchChild changes only when
 * called.
 */
#include "frame/widgets/switches.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"

namespace tavi {
namespace {

constexpr float kHandleStep = 60;

// An index that no child has deactivates them all.
void ActivateOnly(const Node& parent, int index) {
  for (int i = 0; i < parent.ChildCount(); ++i) parent.Child(i)->SetActive(i == index);
}

/// 0 when no child matches.
int FirstChildIndex(const Node& parent, auto matches) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    if (matches(*parent.Child(i))) return i;
  }
  return 0;
}

}  // namespace

TAVI_COMPONENT(SliderState, Component) { TAVI_FIELDS(curState, handdle); }
TAVI_COMPONENT(SwitchChild, Component) {
  TAVI_FIELDS(curIndex);
  TAVI_METHODS(ChangeChildActive);
}
TAVI_COMPONENT(DisplaySceneObjects, Component) {
  TAVI_FIELDS(displayIndex);
  TAVI_METHODS(ChangeDisplayWithIndex);
}
TAVI_COMPONENT(DisplaySpriteFrames, Component) {
  TAVI_FIELDS(displaySpriteList, displayIndex);
  TAVI_METHODS(RefreshDisplay);
}

void SliderState::Tick() {
  // Counted from normal, so low, normal and high give heights of -60, 0 and 60.
  const int steps = static_cast<int>(curState) - static_cast<int>(VolState::normal);
  handdle->SetLocalPosition({handdle->LocalPosition().x, kHandleStep * static_cast<float>(steps), 0});
}

void SwitchChild::ChangeChildActive(int num) {
  ActivateOnly(*node(), num);
  curIndex = num;
}

int DisplaySceneObjects::GetIndexInParent(Ref<Node> object) {
  const Ref<Node> parent = object->Parent();
  // Matches by name, not identity: the second of two siblings with one name gets the index of the
  // first. Without a parent the answer is 0.
  return parent ? FirstChildIndex(*parent, [&](const Node& sibling) { return sibling.name == object->name; }) : 0;
}

void DisplaySceneObjects::Begin() {
  // Both indexes are set, so the first Tick sees no change and leaves the children as the scene
  // has them.
  displayIndex = shownIndex_ = FirstChildIndex(*node(), [](const Node& child) { return child.IsActiveSelf(); });
}

void DisplaySceneObjects::Tick() {
  if (displayIndex != shownIndex_) ChangeDisplayWithIndex(displayIndex);
}

void DisplaySceneObjects::ChangeDisplayWithIndex(int index) {
  displayIndex = shownIndex_ = index;
  ActivateOnly(*node(), index);
}

void DisplaySpriteFrames::Tick() {
  if (displayIndex != shownIndex_) RefreshDisplay();
}

void DisplaySpriteFrames::Show(int index) {
  // Leaves shownIndex_ alone, so a differing displayIndex is tried again each tick until the list
  // has sprites.
  if (displaySpriteList.empty()) return;
  // Writing -1 back to displayIndex keeps it equal to shownIndex_: asking for 5 in a list of three
  // clears the sprite once, not in every tick.
  if (index < 0 || index >= std::ssize(displaySpriteList)) index = displayIndex = -1;
  shownIndex_ = index;
  const SpritePtr sprite = index < 0 ? nullptr : displaySpriteList[index];
  if (const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>()) renderer->sprite = sprite;
  if (const Ref<Image> image = Get<Image>()) image->SetSprite(sprite);
}

}  // namespace tavi
