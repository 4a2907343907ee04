#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/rig_data.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/node.h"

namespace tavi {

class Animator;
struct NodeBuild;

/// A place in a rig that shows one of its displays, which are its first children. It can be written at any time, also
/// before the rig was ever active, and what code sets holds until a clip keys it.
class RigSlot : public Component {
 public:
  int DisplayIndex() const { return displayIndex_; }
  /// -1, or any other index that it lacks, shows none.
  void SetDisplayIndex(int index);
  /// Empty when none is shown.
  Ref<Node> CurrentDisplay() const { return Display(displayIndex_); }
  int DisplayCount() const { return static_cast<int>(displays_.size()); }
  /// Empty when there is no such display.
  Ref<Node> Display(int index) const;
  /// -1 when there is none of that name.
  int FindDisplay(std::string_view name) const;
  void SetDisplays(std::vector<Ref<Node>> displays);

  /// Given to the display every frame, times the rig's own.
  Color color;
  /// Its place in the rig's drawing order, and how many places it is moved forward from there.
  int zOrder = 0;
  int z = 0;

  // What the slot starts with and goes back to. These set the present value too.

  Color SetupColor() const { return setupColor_; }
  void SetSetupColor(Color value) { color = setupColor_ = value; }
  int SetupDisplayIndex() const { return setupDisplayIndex_; }
  void SetSetupDisplayIndex(int index) { SetDisplayIndex(setupDisplayIndex_ = index); }

  /// For copies.
  const std::vector<Ref<Node>>& Displays() const { return displays_; }

 private:
  friend class Rig;
  void Paint(Color tint);

  std::vector<Ref<Node>> displays_;
  int displayIndex_ = -1;
  int setupDisplayIndex_ = -1;
  Color setupColor_;
};

/// The nodes of a baked rig, in the world or on a canvas: a child "root" with the bones and slots under it, moved by
/// an Animator on the rig's own node. Skeletons and armatures are its two kinds.
class Rig : public Component {
 public:
  /// For a shorthand, on a sleeping node. `value` is "drawing#rig" or [drawing#rig, starting animation].
  void Build(NodeBuild& build, const Data& value);

  const std::vector<RigData::Clip>& Clips() const { return data->clips; }
  /// The node of a bone or slot by its number in the data; -1 is the root.
  Ref<Node> Part(int index) const { return parts[index + 1]; }
  /// The first of that name; empty when there is none.
  Ref<Node> FindPart(std::string_view name) const;
  Ref<RigSlot> FindSlot(std::string_view name) const;
  /// The same, but an unknown name logs a warning.
  Ref<RigSlot> GetSlot(std::string_view name) const;
  /// Back to front, as they are drawn now.
  std::vector<Ref<RigSlot>> SortedSlots() const;
  /// The length of a design pixel inside the rig.
  float Unit() const { return isCanvas ? 1 : 1 / kPixelsPerUnit; }

  /// Puts bones, slots and the drawing order back as they were drawn.
  void SetToPose();

  /// Multiplies every slot's colour.
  Color color;
  /// The animation that it starts in, if any.
  std::string animation;
  /// The step in z from one slot of a world rig to the next. Mirroring leaves z alone, so it serves both ways round.
  float zSpace = -0.002f;

  // Set by Build.
  std::shared_ptr<const RigData> data;
  Ref<Animator> animator;
  std::vector<Ref<Node>> parts;
  std::vector<Ref<RigSlot>> slots;  ///< In their setup order.
  bool isCanvas = false;

 protected:
  virtual Ref<RigSlot> AddSlot(Node& part) { return part.Add<RigSlot>(); }
  virtual void AddPicture(Node& display, const SpritePtr& sprite);

  void Begin() override { ShowSlots(); }
  void LateTick() override { ShowSlots(); }

 private:
  Ref<Node> AddChild(std::string name, Ref<Node> parent) const;
  void BuildSlot(Node& node, const RigData::Part& part, const Data& source);
  void PoseParts();
  void ShowSlots();
  void Arrange();
  void ArrangeByDepth(const std::vector<Ref<RigSlot>>& sorted);
  void ArrangeAsSiblings(const std::vector<Ref<RigSlot>>& sorted);

  std::vector<int> arrangedOffsets_;
};

}  // namespace tavi
