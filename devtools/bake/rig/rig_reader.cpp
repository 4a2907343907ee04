/*
 * Turns a drawn element into a flat Rig. The elements are first gathered into a tree of joints,
 * because an actor brings in a copy of another rig's parts and its extras are then inserted among
 * them, which would upset indices. Finish cuts the pictures in parallel, takes missing pivots from
 * the ink and flattens the tree, parents before children. Parts keep pointers to the elements they
 * came from, so those must outlive the rig. A reader serves for one rig, as Finish moves it out.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "bake/core/parallel.h"
#include "bake/core/text.h"
#include "bake/rig/rig.h"

namespace tavi::bake {
namespace {

/// A part while the rig is still a tree.
struct Joint {
  RigPart part;
  // Empty if the drawing gives none. Flatten then takes the leader's pivot or the centre of the
  // ink.
  std::optional<Vec2> pivot;
  // A name and not an index, as indices are known only once the siblings are flattened.
  std::string follows;
  // Set only on the joint of an actor. Flatten uses it to list the actor in the rig.
  const Rig* cast = nullptr;
  std::vector<Joint> children;
};

bool TakesPart(const Element& element) {
  return element.xml.type() == pugi::node_element && element.IsDrawn() && !element.IsPiece();
}

// Looks at any depth, so that Gather opens a plain group around a part but keeps a group without
// parts whole, as one loose shape.
bool HoldsParts(const Element& element) {
  return std::ranges::any_of(
      element.children, [](const auto& child) { return TakesPart(*child) && (child->IsPart() || HoldsParts(*child)); });
}

/// Whether it says where on an actor it goes.
bool IsAttached(const Element& element) {
  return element.Has("data-on") || element.Has("data-after") || element.Has("data-before");
}

/// The list that holds the joint of this name, and its place there.
std::pair<std::vector<Joint>*, std::size_t> Locate(Joint& within, const std::string& name) {
  // Depth first, without trying `within` itself. The place found holds only until that list
  // changes.
  for (std::size_t i = 0; i < within.children.size(); ++i) {
    if (within.children[i].part.name == name) return {&within.children, i};
    if (const auto found = Locate(within.children[i], name); found.first) return found;
  }
  return {};
}

// Rebuilds the tree from the flat parts. Index -1 stands for a root above the parts that have no
// parent, so an actor "hen" gets "hen.root" with "hen.wing" below it.
Joint CopyOfCast(const Rig& cast, int index, const std::string& prefix) {
  Joint joint{.part = index < 0 ? RigPart{.name = "root", .pivot = cast.pivot} : cast.parts[index]};
  joint.part.name.insert(0, prefix);
  joint.part.fromCast = true;
  joint.pivot = joint.part.pivot;
  // The index counts in the cast's parts and means nothing in the new rig, so it becomes a
  // prefixed name that Flatten looks up again.
  if (joint.part.follows >= 0) joint.follows = prefix + cast.parts[joint.part.follows].name;
  // Flatten puts children after their parent, so the search can start just behind `index`.
  for (int child = index + 1; child < std::ssize(cast.parts); ++child) {
    if (cast.parts[child].parent == index) joint.children.push_back(CopyOfCast(cast, child, prefix));
  }
  return joint;
}

// Needs every display below the joint to be cut already. Each level applies its own placement, so
// the result is in the space of the joint's parent.
Rect InkOf(const Joint& joint) {
  Rect ink;
  for (const RigPart::Display& display : joint.part.displays) ink = Union(ink, display.cut->ink);
  for (const Joint& child : joint.children) ink = Union(ink, InkOf(child));
  return joint.part.placement.Bounds(ink);
}

class RigReader {
 public:
  RigReader(Studio& studio, const Element& element)
      : studio_(studio),
        element_(element),
        rig_{.name = studio.DrawingOf(element).Name() + "#" + element.Text("data-rig"),
             .drawing = &studio.DrawingOf(element)} {}

  Rig ReadWhole() {
    Joint root{.part = {.name = element_.Text("data-rig")}, .pivot = element_.Pivot(element_.TransformTo())};
    // Other drawings leave the pivot empty here, and Finish takes the centre of the ink.
    if (!root.pivot && rig_.drawing->IsCast()) root.pivot = element_.TransformTo().origin;
    if (element_.Has("data-cast")) throw SourceError(element_.At(), "an actor stands inside a rig, not on it");
    Gather(element_, {}, root, true);
    return Finish(root);
  }

  Rig ReadActorAlone() {
    Joint root{.pivot = Vec2(0, 0)};
    root.children.push_back(ReadActor(element_, {}));
    // Overrides the actor's `data-alpha`: on its own it is fully opaque.
    root.children.back().part.alpha = 1;
    return Finish(root);
  }

 private:
  /// Adds the parts under `group` to `owner`. Each run of loose shapes between them becomes a slot.
  void Gather(const Element& group, const Space& space, Joint& owner, bool withLooseShapes) {
    // A run is closed before each part, which keeps the order of the drawing. In "body", two
    // shapes, a part and a third shape become "body_art", the part and "body_art2".
    std::vector<const Element*> loose;
    const auto flush = [&] {
      if (withLooseShapes && !loose.empty()) owner.children.push_back(LooseSlot(loose, space, owner.part.name));
      loose.clear();
    };
    for (const auto& child : group.children) {
      if (!TakesPart(*child)) continue;
      if (withLooseShapes && child->Has("data-display") && !child->borrowed && !child->Has("data-slot")) {
        throw SourceError(child->At(), "a display must stand in a slot");
      }
      if (child->IsPart()) {
        flush();
        owner.children.push_back(ReadPart(*child, space));
      } else if (HoldsParts(*child)) {
        // The group leaves no joint of its own. Its parts go straight to `owner`, in order.
        flush();
        Gather(*child, space, owner, withLooseShapes);
      } else if (IsAttached(*child)) {
        // Flushed on both sides to get a slot to itself, since Attach moves whole slots and its
        // neighbours may belong elsewhere.
        flush();
        loose.push_back(child.get());
        flush();
      } else {
        loose.push_back(child.get());
      }
    }
    flush();
  }

  Joint LooseSlot(const std::vector<const Element*>& shapes, const Space& space, const std::string& owner) {
    // Counted by the owner's name over the whole reading, as Gather may come back to the same
    // owner from nested groups.
    const int count = ++looseSlots_[owner];
    Joint joint{.part = {.name = fmt::format("{}_art{}", owner, count > 1 ? std::to_string(count) : "")}};
    joint.part.element = shapes.front();
    AddDisplay(joint.part, joint.part.name, {.shapes = shapes, .scope = Picture::Scope::Part, .space = space});
    return joint;
  }

  Joint ReadPart(const Element& element, const Space& space) {
    if (element.Has("data-cast")) return ReadActor(element, space.From(element));
    const bool isSlot = element.Has("data-slot");
    Joint joint{.part = {.name = element.Text(isSlot ? "data-slot" : "data-bone"),
                         .element = &element,
                         .alpha = element.Number("data-alpha", 1)},
                .pivot = element.Pivot(space.From(element)),
                .follows = element.Text("data-follow")};
    if (isSlot) {
      ReadDisplays(element, space, joint.part);
    } else if (element.Tag() != "g" && element.Tag() != "use") {
      // A bone drawn as a single shape has no children to gather, so the shape itself becomes its
      // first slot.
      joint.children.push_back(LooseSlot({&element}, space, joint.part.name));
    }
    // Shapes inside a slot already belong to its displays, so only the parts nested in it are
    // gathered.
    Gather(element, space, joint, !isSlot);
    return joint;
  }

  void ReadDisplays(const Element& slot, const Space& space, RigPart& part) {
    std::vector<const Element*> displays = slot.Displays();
    // A slot without displays gets a single one, named after the slot and showing all of it. The
    // null marks it for CutDisplay.
    if (displays.empty()) displays.push_back(nullptr);
    std::optional<int> shown;
    for (const Element* display : displays) {
      const std::string name = display ? display->Text("data-display") : part.name;
      // Taken before the variants are added, so a bare name means the first of them. If two
      // variants follow three displays, it is 3.
      if (name == slot.Text("data-shown")) shown = std::ssize(part.displays);
      for (const auto& [number, variant] : rig_.drawing->VariantsOf({name, part.name})) {
        AddDisplay(part, name + number, {{&slot}, Picture::Scope::Part, variant, display, space});
      }
    }
    // A name that matched no bare display may still be that of one variant, with its number.
    // DisplayNamed throws if it is not.
    if (slot.Has("data-shown")) part.shown = shown ? *shown : DisplayNamed(part, slot.Text("data-shown"), slot);
  }

  void AddDisplay(RigPart& part, const std::string& name, Picture picture) const {
    part.displays.push_back({name, fmt::format("{}/{}/{}", rig_.name, part.name, name), std::move(picture)});
  }

  static int DisplayNamed(const RigPart& part, const std::string& name, const Element& asker) {
    if (const std::optional<int> display = part.FindDisplay(name)) return *display;
    throw SourceError(asker.At(), fmt::format("\"{}\" has no display \"{}\"", part.name, name));
  }

  Joint ReadActor(const Element& element, const Affine& toPage) {
    const Element& castElement = studio_.FindRig(element.Text("data-cast"), element.At());
    // The actor keeps a pointer to this rig, and so does the finished rig, so it must stay in
    // place as long as they are used.
    const Rig& cast = studio_.RigOf(castElement);
    if (!cast.actors.empty()) throw SourceError(element.At(), fmt::format("{} has actors of its own", cast.name));
    if (toPage.Collapsed()) throw SourceError(element.At(), "an actor cannot be placed at scale 0");
    const Space space{&element, castElement.TransformTo()};
    // The inverse takes away the character's place in its own drawing, which its parts and the
    // extras still include, before the actor's place is applied.
    Joint actor{.part = {.name = element.Has("data-actor") ? element.Text("data-actor") : castElement.Text("data-rig"),
                         .element = &element,
                         .placement = toPage * space.base.Inverse(),
                         .alpha = element.Number("data-alpha", 1)},
                .pivot = element.Pivot(toPage).value_or(toPage.origin),
                .cast = &cast};
    actor.children.push_back(CopyOfCast(cast, -1, actor.part.name + "."));

    Joint extras{.part = {.name = actor.part.name}};
    // Gathered beside the actor and not into it, since each extra must first find its place among
    // the copied parts.
    Gather(element, space, extras, true);
    // One by one in the drawing's order, so an extra can attach to one that came before it.
    for (Joint& extra : extras.children) Attach(std::move(extra), actor);
    // After the extras, so that `data-show` can also name a slot that was given to the actor.
    ShowOtherDisplays(element, actor);
    if (element.Has("data-pages")) {
      if (element.Text("data-pages") != "rig") {
        throw SourceError(element.At(), "an actor's data-pages can only be \"rig\"");
      }
      CopyOntoOwnPages(actor.children.front());
    }
    return actor;
  }

  /// What the actor is given to wear lies on this rig's pages; its character's parts are copied there too, so that
  /// the figure costs one draw call and not one for each change of page between the two.
  void CopyOntoOwnPages(Joint& joint) const {
    // Only the sprite's name changes. The cut made for the character is kept, and CollectUncut
    // passes over it.
    if (joint.part.fromCast) {
      joint.part.fromCast = false;
      joint.part.copiedFromCast = true;
      for (RigPart::Display& display : joint.part.displays) {
        display.sprite = fmt::format("{}/{}/{}", rig_.name, joint.part.name, display.name);
      }
    }
    for (Joint& child : joint.children) CopyOntoOwnPages(child);
  }

  /// Finds a part by its name in the character, or one that was given to the actor.
  static std::pair<std::vector<Joint>*, std::size_t> PartOfActor(Joint& actor, const std::string& name,
                                                                 const Element& asker) {
    // The prefixed name comes first, so if the character and an extra share a name, the
    // character's part is found.
    for (const std::string& candidate : {actor.part.name + "." + name, name}) {
      if (const auto found = Locate(actor, candidate); found.first) return found;
    }
    throw SourceError(asker.At(), fmt::format("{} has no part \"{}\"", actor.cast->name, name));
  }

  static void Attach(Joint extra, Joint& actor) {
    // The words may stand on a group that Gather opened, so the search climbs from the part
    // towards the actor. The nearest element that says something wins, and the climb ends at a
    // direct child of the actor.
    const Element* sayer = extra.part.element;
    while (!IsAttached(*sayer) && sayer->parent != actor.part.element) sayer = sayer->parent;
    const Element& element = *sayer;
    if (element.Has("data-after") || element.Has("data-before")) {
      const bool after = element.Has("data-after");
      const auto [siblings, index] = PartOfActor(actor, element.Text(after ? "data-after" : "data-before"), element);
      // Inserted beside the named part, so it gets the same parent and does not move with that
      // part as a child would.
      siblings->insert(siblings->begin() + index + (after ? 1 : 0), std::move(extra));
    } else {
      const auto [siblings, index] =
          PartOfActor(actor, element.Has("data-on") ? element.Text("data-on") : "root", element);
      (*siblings)[index].children.push_back(std::move(extra));
    }
  }

  static void ShowOtherDisplays(const Element& element, Joint& actor) {
    for (const std::string& choice : Split(element.Text("data-show"), " \n,")) {
      // "mouth=open, eyes=shut" gives two choices. A choice without exactly one name on each side
      // is refused.
      const std::vector<std::string> halves = Split(choice, "=");
      if (halves.size() != 2) throw SourceError(element.At(), "data-show is \"slot=display …\"");
      const auto [siblings, index] = PartOfActor(actor, halves[0], element);
      RigPart& slot = (*siblings)[index].part;
      slot.shown = DisplayNamed(slot, halves[1], element);
    }
  }

  Rig Finish(Joint& root) {
    // Holds pointers into the tree, so no joint may be added or moved until the cuts are done.
    std::vector<RigPart::Display*> uncut;
    CollectUncut(root, uncut);
    ParallelForEach(uncut, [this](RigPart::Display* display) { display->cut = CutDisplay(display->picture); });
    // Only now can ink be measured, as InkOf reads the cuts.
    rig_.pivot = root.pivot.value_or(InkOf(root).Center());
    Flatten(root.children, -1);
    return std::move(rig_);
  }

  static void CollectUncut(Joint& joint, std::vector<RigPart::Display*>& uncut) {
    for (RigPart::Display& display : joint.part.displays) {
      // Parts copied from a cast bring their cuts along and are not cut twice.
      if (!display.cut) uncut.push_back(&display);
    }
    for (Joint& child : joint.children) CollectUncut(child, uncut);
  }

  // Runs on several threads at once, so it may only read the members of this reader.
  CutRef CutDisplay(const Picture& picture) const {
    const bool ownBox = picture.display && picture.display->Has("data-box");
    const Element& boxed = ownBox ? *picture.display : *picture.shapes.front();
    // A run of several shapes has no single box, so none is passed on.
    const std::optional<Rect> box = picture.shapes.size() == 1 ? boxed.Box(picture.space.From(boxed)) : std::nullopt;
    const Element& piece = picture.display ? *picture.display : *picture.shapes.front();
    return studio_.Cut(picture, {.density = rig_.drawing->DensityOf(piece), .box = box, .clearEdge = true});
  }

  void Flatten(const std::vector<Joint>& siblings, int parent) {
    // Holds this level only, which is why a part can follow nothing but its siblings. Names must
    // still be unique in the whole rig.
    std::map<std::string, int> indices;
    for (const Joint& joint : siblings) {
      if (joint.part.name.empty() || rig_.FindPart(joint.part.name)) {
        throw SourceError(joint.part.element->At(),
                          fmt::format("{} already has a part \"{}\"", rig_.name, joint.part.name));
      }
      const int index = indices[joint.part.name] = std::ssize(rig_.parts);
      // The reference dies when the call below adds more parts, so it must not be used after that.
      RigPart& part = rig_.parts.emplace_back(joint.part);
      part.parent = parent;
      part.pivot = joint.pivot ? *joint.pivot : InkOf(joint).Center();
      if (joint.cast) rig_.actors.push_back({part.name, index, joint.cast});
      Flatten(joint.children, index);
    }
    // A second pass, as a leader may stand behind its follower and has no index until all siblings
    // are in.
    for (const Joint& joint : siblings) {
      if (joint.follows.empty()) continue;
      RigPart& part = rig_.parts[indices[joint.part.name]];
      const auto leader = indices.find(joint.follows);
      if (leader == indices.end()) {
        throw SourceError(part.element->At(), fmt::format("there is no \"{}\" beside it to follow", joint.follows));
      }
      part.follows = leader->second;
      // A follower without a pivot of its own turns about the same point as its leader.
      if (!joint.pivot) part.pivot = rig_.parts[part.follows].pivot;
    }
  }

  Studio& studio_;
  const Element& element_;
  Rig rig_;
  std::map<std::string, int> looseSlots_;
};

}  // namespace

Rig ReadRig(Studio& studio, const Element& element) {
  Rig rig = RigReader(studio, element).ReadWhole();
  // Clips come last because they are read against the finished parts.
  rig.clips = ReadClips(studio.content, rig);
  return rig;
}

Rig ReadLoneActor(Studio& studio, const Element& actor) { return RigReader(studio, actor).ReadActorAlone(); }

}  // namespace tavi::bake
