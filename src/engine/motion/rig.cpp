/*
 * Loads a baked rig, builds its nodes, and keeps the colours and the drawing order of its slots up
 * to date. Build makes the root, then a node for each part, with a RigSlot on those that are
 * slots, and poses and arranges them. From then on ShowSlots, called from Begin and LateTick,
 * paints the enabled slots and calls Arrange when a slot's z has changed. A slot's zOrder is its
 * index in slots, and parts holds the root first, so number n of the data is parts[n + 1]. Both
 * lists rely on fixed places: an empty entry is skipped, not removed.
 */
#include "engine/motion/rig.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/world_local.h"
#include "engine/graphics/shared_by_name.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/animator.h"
#include "engine/scene/describe.h"
#include "engine/scene/node_build.h"
#include "engine/ui/image.h"

namespace tavi {
namespace {

WorldLocal<SharedByName<const RigData>> loadedRigs;

std::shared_ptr<const RigData> Load(const Manifest::Rig& entry, const Data& name) {
  // Set by the loader while Get runs, because a lost file and a decoding error both arrive below
  // as a runtime_error. The empty message thrown for a lost file is not shown.
  bool missing = false;
  try {
    return loadedRigs->Get(entry.file, [&entry, &name, &missing] {
      const std::string what = Assets::Described("rig", name.Text(), "");
      const std::optional<std::string> bytes = Assets::ReadFile(entry.file, what);
      missing = !bytes;
      if (missing) throw std::runtime_error("");
      return std::make_shared<RigData>(RigData::Decode(*bytes));
    });
  } catch (const std::runtime_error& damage) {
    // A missing file has been named already, as missing: it is not damaged as well.
    name.Fail("the rig \"" + name.Text() +
              (missing ? "\" is missing" : "\" is damaged: " + std::string(damage.what())));
  }
}

}  // namespace

TAVI_COMPONENT(RigSlot, Component) {
  // The setters for color and displayIndex overwrite the present values too, so the present ones,
  // shown and the copied colour, are declared after them. Applied the other way round, they would
  // be lost.
  type.Property<&Self::Displays, &Self::SetDisplays>("displays");
  type.Property<&Self::SetupColor, &Self::SetSetupColor>("color");
  type.Property<&Self::SetupDisplayIndex, &Self::SetSetupDisplayIndex>("displayIndex");
  type.Property<&Self::DisplayIndex, &Self::SetDisplayIndex>("shown");
  type.Copied<&Self::color>();
  type.Copied<&Self::zOrder>();
  TAVI_FIELDS(z);
  TAVI_METHODS(SetDisplayIndex);
}

TAVI_COMPONENT(Rig, Component) {
  TAVI_FIELDS(color, animation, zSpace);
  type.Copied<&Self::data>();
  type.Copied<&Self::animator>();
  type.Copied<&Self::parts>();
  type.Copied<&Self::slots>();
  type.Copied<&Self::isCanvas>();
}

Ref<Node> RigSlot::Display(int index) const {
  return index >= 0 && index < DisplayCount() ? displays_[index] : nullptr;
}

int RigSlot::FindDisplay(std::string_view name) const {
  for (int i = 0; i < DisplayCount(); ++i) {
    if (displays_[i] && displays_[i]->name == name) return i;
  }
  return -1;
}

void RigSlot::SetDisplayIndex(int index) {
  const Ref<Node> before = CurrentDisplay();
  displayIndex_ = index;
  // An index out of range is stored as it is and leaves nothing shown. Choosing the present
  // display again does not switch it off and on.
  if (before && before != CurrentDisplay()) before->SetActive(false);
  if (const Ref<Node> shown = CurrentDisplay()) shown->SetActive(true);
}

void RigSlot::SetDisplays(std::vector<Ref<Node>> displays) {
  // The old display has to be switched off while displays_ still holds it. The index stays, so the
  // new list shows its display at the same place.
  if (const Ref<Node> before = CurrentDisplay()) before->SetActive(false);
  displays_ = std::move(displays);
  for (int i = 0; i < DisplayCount(); ++i) {
    if (displays_[i]) displays_[i]->SetActive(i == displayIndex_);
  }
}

void RigSlot::Paint(Color tint) {
  const Ref<Node> display = CurrentDisplay();
  if (!display) return;
  if (const Ref<Drawable> picture = display->Get<Drawable>()) {
    picture->color = color * tint;
  } else if (const Ref<Rig> nested = display->Get<Rig>()) {
    // The nested rig multiplies its own slots by this in its ShowSlots, so tints carry down
    // through any depth of rigs.
    nested->color = color * tint;
  }
}

void Rig::Build(NodeBuild& build, const Data& value) {
  if (value.IsList() && value.Items().size() != 2) value.Fail("expected [drawing#rig, animation]");
  const Data& name = value.IsList() ? value.Items().front() : value;
  const Manifest::Rig* entry = Assets::Find(Assets::Index().rigs, name.Text());
  // Fail has to leave the function here, as entry is read further down.
  if (!entry) name.Fail("unknown rig \"" + name.Text() + "\"");
  data = Load(*entry, name);
  if (value.IsList()) {
    animation = value.Items().back().Text();
    if (!data->FindClip(animation)) value.Fail(name.Text() + " has no animation \"" + animation + "\"");
  }

  build.SetPicture(entry->position, entry->bounds);
  isCanvas = build.onCanvas;
  if (!isCanvas) node()->GetOrAdd<SortGroup>();
  animator = node()->Add<Animator>();
  animator->rig = this;

  // The root comes first, so that a parent of -1 finds it. In the data a parent must stand before
  // its children, because Part reads only the nodes made so far.
  parts = {AddChild("root", node())};
  for (const RigData::Part& part : data->parts) {
    parts.push_back(AddChild(part.name, Part(part.parent)));
    if (part.IsSlot()) BuildSlot(*parts.back(), part, name);
  }
  PoseParts();
  Arrange();
}

Ref<Node> Rig::AddChild(std::string name, Ref<Node> parent) const {
  const Ref<Node> child = Node::Create(std::move(name), parent);
  child->layer = parent->layer;
  return child;
}

void Rig::BuildSlot(Node& node, const RigData::Part& part, const Data& source) {
  // As a group, whatever is hung under the slot draws at its place.
  if (!isCanvas) node.Add<SortGroup>();
  std::vector<Ref<Node>> displays;
  for (const RigData::Display& display : part.displays) {
    displays.push_back(AddChild(display.name, &node));
    // Without a sprite the node stays bare, but it still takes its number among the displays.
    if (display.sprite.empty()) continue;
    const SpritePtr sprite = Sprite::Find(display.sprite);
    if (!sprite) source.Fail("the rig's sprite \"" + display.sprite + "\" is missing");
    AddPicture(*displays.back(), sprite);
  }
  const Ref<RigSlot> slot = AddSlot(node);
  // Read before the slot is pushed, which makes it the slot's index in slots. ArrangeByDepth looks
  // depths up by it.
  slot->zOrder = static_cast<int>(slots.size());
  // The index is still -1 at this point, so this switches all the displays off, and the setup
  // index on the next line switches its own one on.
  slot->SetDisplays(std::move(displays));
  slot->SetSetupDisplayIndex(part.shown);
  slot->SetSetupColor(part.color);
  slots.push_back(slot);
}

void Rig::AddPicture(Node& display, const SpritePtr& sprite) {
  if (isCanvas) {
    display.Add<Image>()->SetSprite(sprite);
  } else {
    display.Add<SpriteRenderer>()->sprite = sprite;
  }
}

Ref<Node> Rig::FindPart(std::string_view name) const {
  const auto found = std::ranges::find_if(parts, [name](Ref<Node> part) { return part && part->name == name; });
  return found == parts.end() ? nullptr : *found;
}

Ref<RigSlot> Rig::FindSlot(std::string_view name) const {
  const auto found =
      std::ranges::find_if(slots, [name](Ref<RigSlot> slot) { return slot && slot->node()->name == name; });
  return found == slots.end() ? nullptr : *found;
}

Ref<RigSlot> Rig::GetSlot(std::string_view name) const {
  const Ref<RigSlot> slot = FindSlot(name);
  if (!slot) Log::Warning(Label() + " has no slot \"" + std::string(name) + "\"");
  return slot;
}

void Rig::PoseParts() {
  // The root has no entry in the data and takes a default Part, so the node at i reads entry i -
  // 1.
  const RigData::Part root;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const RigData::Part& setup = i == 0 ? root : data->parts[i - 1];
    if (const Ref<Node> part = parts[i]) {
      // Keeps z, where ArrangeByDepth has written the drawing depth.
      part->SetLocalPosition({setup.position * Unit(), part->LocalPosition().z});
      part->SetLocalScale({setup.scale, part->LocalScale().z});
      part->SetLocalAngles({0, 0, setup.rotation});
    }
  }
}

void Rig::SetToPose() {
  PoseParts();
  for (const Ref<RigSlot> slot : slots) {
    if (!slot) continue;
    slot->color = slot->SetupColor();
    slot->SetDisplayIndex(slot->SetupDisplayIndex());
    slot->z = 0;
  }
  ShowSlots();
}

void Rig::ShowSlots() {
  // On the first call the sizes differ if there are slots, so that call arranges them even when no
  // offset is set.
  bool reordered = arrangedOffsets_.size() != slots.size();
  arrangedOffsets_.resize(slots.size());
  for (std::size_t i = 0; i < slots.size(); ++i) {
    RigSlot* slot = slots[i].Get();
    if (!slot) continue;
    if (slot->IsEnabled()) slot->Paint(color);
    // The exchange runs for each slot present, also once a change is found, so that the next call
    // compares with current offsets.
    if (std::exchange(arrangedOffsets_[i], slot->z) != slot->z) reordered = true;
  }
  if (reordered) Arrange();
}

std::vector<Ref<RigSlot>> Rig::SortedSlots() const {
  std::vector<int> offsets;
  // An empty slot still counts, with offset 0, so that the indices from SlotOrder fit slots.
  for (const Ref<RigSlot> slot : slots) offsets.push_back(slot ? slot->z : 0);
  std::vector<Ref<RigSlot>> sorted;
  for (const int index : SlotOrder(offsets)) {
    if (slots[index]) sorted.push_back(slots[index]);
  }
  return sorted;
}

void Rig::Arrange() { isCanvas ? ArrangeAsSiblings(SortedSlots()) : ArrangeByDepth(SortedSlots()); }

void Rig::ArrangeByDepth(const std::vector<Ref<RigSlot>>& sorted) {
  std::vector<float> depths(slots.size());
  for (std::size_t place = 0; place < sorted.size(); ++place) {
    // Counts from 1, so the rearmost slot is already one step away from the rig. With zSpace at
    // -0.002 the first place gets -0.002 and the third -0.006.
    depths[sorted[place]->zOrder] = zSpace * static_cast<float>(place + 1);
  }
  // In setup order, so that a slot inside another is placed after it.
  for (const Ref<RigSlot> slot : slots) {
    if (!slot) continue;
    Node& part = *slot->node();
    float inherited = 0;
    // Depths are meant from the rig's node, but z is set relative to the parent. A slot due at
    // -0.008 inside one at -0.004 gets a local z of -0.004.
    for (Ref<Node> up = part.Parent(); up && up != node(); up = up->Parent()) inherited += up->LocalPosition().z;
    part.SetLocalPosition({Vec2(part.LocalPosition()), depths[slot->zOrder] - inherited});
  }
}

// A canvas draws in hierarchy order, so a bone goes where the rearmost of its slots belongs.
void Rig::ArrangeAsSiblings(const std::vector<Ref<RigSlot>>& sorted) {
  std::map<const Node*, std::vector<Ref<Node>>> families;
  for (const Ref<RigSlot> slot : sorted) {
    // A slot that was moved out from under the root is left alone, as the walk up from it would
    // not meet the root.
    if (!slot->node()->IsUnder(Part(-1))) continue;
    for (Ref<Node> part = slot->node(); part != Part(-1); part = part->Parent()) {
      std::vector<Ref<Node>>& family = families[part->Parent().Get()];
      // A listed part had its ancestors listed with it, so the walk can end. If bone A holds slots
      // 0 and 2 and bone B slot 1, the bones end up as A, B, and slot 2 draws behind slot 1.
      if (std::ranges::count(family, part)) break;
      family.push_back(part);
    }
  }
  // The parts swap places among themselves; displays and whatever else hangs there keep theirs.
  for (const auto& [parent, family] : families) {
    std::vector<Ref<Node>> children = parent->Children();
    auto next = family.begin();
    for (Ref<Node>& child : children) {
      // With children x, b, d, a and the family a, b, this gives x, a, d, b.
      if (std::ranges::count(family, child)) child = *next++;
    }
    // Sending each to the end in turn leaves them in exactly this order. The list is a copy, so
    // the moves do not disturb the loop.
    for (const Ref<Node> child : children) child->SetAsLastSibling();
  }
}

}  // namespace tavi
