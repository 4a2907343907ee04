/*
 * Turns parsed scene and template data into a tree of nodes with components. BuildFromData gathers
 * a node's map and the templates it uses into a Recipe; Builder checks its keys, then shapes,
 * equips and poses the node before it merges and builds the children the same way. Component
 * fields are just noted along the way and written by SetFields, which must run after the last node
 * is built. Recipes hold bare pointers into the data, which has to stay in place until then;
 * loaded templates do, because a std::map does not move its elements when it grows.
 */
#include "engine/scene/node_builder.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/assets/assets.h"
#include "engine/core/world_local.h"
#include "engine/scene/codec.h"
#include "engine/scene/node_build.h"
#include "engine/scene/type_info.h"

namespace tavi {
namespace {

constexpr std::array<std::string_view, 20> kNodeKeys{
    "name", "part", "use",    "before", "remove",   "children", "tag",      "layer",   "active", "space",
    "at",   "z",    "offset", "scale",  "position", "anchored", "rotation", "anchors", "pivot",  "size"};
constexpr std::array<std::string_view, 3> kSceneKeys{"index", "use", "children"};
// Bounds two recursions: templates that use one another in Recipe::Add, and nodes nested in nodes
// in BuildChildren.
constexpr int kMaxDepth = 64;

WorldLocal<std::map<std::string, Data>> documents;

// A local static exists from the first call on, so registrations during static initialization work
// in whatever order the source files run. The keys are views, whose text must outlive the map.
std::map<std::string_view, Shorthand>& Shorthands() {
  static std::map<std::string_view, Shorthand> shorthands;
  return shorthands;
}

bool NamesComponent(const Data& entry) { return std::isupper(static_cast<unsigned char>(entry.Key()[0])) != 0; }

/// One of the maps that describe a node: a template's, or an override of it.
struct Layer {
  const Data* data = nullptr;
  /// When not empty, the map is meant for the descendant at this path.
  std::string_view path;
};

/// All that is said about one node, templates first. Of two values for a key, the later holds.
class Recipe {
 public:
  // A base goes in before the map that uses it: if a uses b and b uses c, the layers are c, b, a.
  // A layer with a path is kept for MergeChildren; its keys and its `use` belong to the
  // descendant, whose own recipe takes them in once the path is used up.
  void Add(Layer layer, int depth = 0) {
    if (const Data* use = layer.path.empty() ? layer.data->Find("use") : nullptr) {
      const Data* base = FindTemplate(use->Text());
      if (!base) use->Fail(fmt::format("unknown template \"{}\"", use->Text()));
      if (depth > kMaxDepth) use->Fail("a template uses itself");
      Add({base}, depth + 1);
    }
    layers_.push_back(layer);
    if (!layer.path.empty()) return;
    for (const Data& entry : layer.data->Entries()) entries_.push_back(&entry);
  }

  /// The last value given for any of the keys; `~` takes an inherited one back.
  const Data* Last(std::initializer_list<std::string_view> keys) const {
    // Several keys compete as one, so an override's `position` beats a template's `at`. A null
    // ends the search as well, and older values under the other keys are not looked at.
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
      if (std::ranges::count(keys, (*entry)->Key())) return (*entry)->IsNull() ? nullptr : *entry;
    }
    return nullptr;
  }
  const Data* operator[](std::string_view key) const { return Last({key}); }

  const std::vector<Layer>& Layers() const { return layers_; }
  const std::vector<const Data*>& Entries() const { return entries_; }

 private:
  std::vector<Layer> layers_;
  std::vector<const Data*> entries_;
};

struct ComponentRecipe {
  const TypeInfo* type = nullptr;
  const Data* source = nullptr;
  std::vector<const Data*> fields;
};

struct ChildRecipe {
  std::string_view name;
  // Points into the parent recipe's layers, so no layer may be added to that recipe while its
  // children are being merged.
  const Layer* declaredBy = nullptr;
  bool isPart = false;
  Recipe recipe;
};

/// What a node inherits from those above it.
struct Surroundings {
  bool onCanvas = false;
  Vec2 drawnOrigin;
  int depth = 0;
};

void CheckKeys(const Recipe& recipe, DataKind kind) {
  for (const Data* entry : recipe.Entries()) {
    const std::string& key = entry->Key();
    const bool known = kind == DataKind::Scene
                           ? std::ranges::count(kSceneKeys, key)
                           : std::ranges::count(kNodeKeys, key) || Shorthands().contains(key) || NamesComponent(*entry);
    if (!known) entry->Fail(fmt::format("unknown key \"{}\"", key));
  }
}

/// Merges the layers' components. A subtype takes the place, and the fields, of an inherited component.
std::vector<ComponentRecipe> MergeComponents(const Recipe& recipe) {
  std::vector<ComponentRecipe> components;
  for (const Layer& layer : recipe.Layers()) {
    if (!layer.path.empty()) continue;
    for (const Data& entry : layer.data->Entries()) {
      if (!NamesComponent(entry)) continue;
      const TypeInfo* type = TypeInfo::Find(entry.Key());
      if (!type) entry.Fail(fmt::format("unknown component type \"{}\"", entry.Key()));
      auto same = std::ranges::find_if(components, [&](const ComponentRecipe& other) {
        // A component whose source lies in this very layer is not inherited, so a map that names
        // both a type and its subtype gets two components.
        const bool inherited = layer.data->Find(other.source->Key()) != other.source;
        return inherited && (type->IsA(*other.type) || other.type->IsA(*type));
      });
      if (entry.IsText() && entry.Text() == "none") {
        if (same == components.end()) entry.Fail(fmt::format("there is no {} to remove", entry.Key()));
        components.erase(same);
        continue;
      }
      if (same == components.end()) same = components.insert(same, {type});
      // The entry may also name a base of what is there: the more derived type stays and just
      // receives the fields.
      if (type->IsA(*same->type)) same->type = type;
      same->source = &entry;
      for (const Data& field : entry.Entries()) {
        std::erase_if(same->fields, [&](const Data* earlier) { return earlier->Key() == field.Key(); });
        same->fields.push_back(&field);
      }
    }
  }
  return components;
}

// The first step of the path picks the child and the rest is left to that child's own merge:
// `lamp/bulb` gives the child lamp a layer with the path bulb. Lamp must be there already, but
// bulb may be new and is then added to it.
void AddChildEntry(std::vector<ChildRecipe>& children, const Layer& from, const Data& entry, std::string_view path) {
  const std::size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
  const bool isPart = entry.Find("part") != nullptr;
  // Two entries of one list may share a name; an entry of a later layer overrides.
  auto child = std::ranges::find_if(children, [&](const ChildRecipe& other) {
    return other.name == name && (other.declaredBy != &from || !rest.empty());
  });
  if (child == children.end()) {
    const bool isOverride = !rest.empty() || entry.Find("remove");
    if (isOverride) entry.Fail(fmt::format("there is no child \"{}\" to override", name));
    child = children.insert(child, {name, &from, isPart});
  }
  child->recipe.Add({&entry, rest});
}

std::vector<ChildRecipe> MergeChildren(const Recipe& recipe) {
  std::vector<ChildRecipe> children;
  for (const Layer& layer : recipe.Layers()) {
    if (!layer.path.empty()) {
      AddChildEntry(children, layer, *layer.data, layer.path);
    } else if (const Data* list = layer.data->Find("children")) {
      for (const Data& entry : list->Items()) {
        const Data* name = entry.Find("name");
        // An unnamed child goes by its part or its template. Two plain uses of one template in a
        // list thus stay two children, while one in a later layer overrides the first inherited
        // child of that name.
        if (!name) name = entry.Find("part");
        if (!name) name = entry.Find("use");
        AddChildEntry(children, layer, entry, (name ? *name : entry.At("name")).Text());
      }
    }
  }
  return children;
}

void PlaceAt(NodeBuild& build, const Data& at) {
  const Manifest& index = Assets::Index();
  if (const auto* mark = Assets::Find(index.marks, at.Text())) {
    build.SetPicture(mark->position, Rect::Around({}, mark->size));
    for (const Vec2& point : mark->points) build.outline.push_back(point * build.Unit());
  } else if (const auto* sprite = Assets::Find(index.sprites, at.Text())) {
    const Vec2 size = sprite->rect.Size();
    // The pivot is a fraction of the size: 100 by 40 with pivot (0.5, 0) gives a box from (-50, 0)
    // to (50, 40).
    build.SetPicture(sprite->position, Rect::Between(-sprite->pivot * size, (1.f - sprite->pivot) * size));
  } else if (const auto* rig = Assets::Find(index.rigs, at.Text())) {
    build.SetPicture(rig->position, rig->bounds);
  } else {
    at.Fail(fmt::format("unknown mark, sprite or rig \"{}\"", at.Text()));
  }
}

template <class T>
T ReadOver(T value, const Data& data, const Node& node) {
  Read(data, value, node);
  return value;
}

void ShapeRectangle(Node& node, const Recipe& recipe) {
  if (const Data* pivot = recipe["pivot"]) node.SetPivot(ReadOver(Vec2(), *pivot, node));
  if (const Data* anchors = recipe["anchors"]) {
    if (anchors->IsText() && anchors->Text() == "stretch") {
      // The size delta comes on top of the span between the anchors, so zero fills the parent. A
      // `size` below still changes that: -20 leaves the node 20 smaller than its parent.
      node.SetAnchors({0, 0}, {1, 1});
      node.SetSizeDelta({});
    } else if (anchors->Items().size() == 2) {
      const Vec2 point = ReadOver(Vec2(), *anchors, node);
      node.SetAnchors(point, point);
    } else {
      const Vec4 corners = ReadOver(Vec4(), *anchors, node);
      node.SetAnchors({corners.x, corners.y}, {corners.z, corners.w});
    }
  }
  if (const Data* size = recipe["size"]) node.SetSizeDelta(ReadOver(Vec2(), *size, node));
}

void Pose(Node& node, const Recipe& recipe, std::optional<Vec2> drawnPosition) {
  const Data* place = recipe.Last({"position", "anchored", "at"});
  if (place && place->Key() == "position") {
    node.SetLocalPosition(ReadOver(Vec3(), *place, node));
  } else if (place && place->Key() == "anchored") {
    node.SetAnchoredPosition(ReadOver(Vec2(), *place, node));
  } else if (drawnPosition && (place || !recipe["anchors"])) {
    // Anchors given without a place keep a picture from moving the node; an `at` moves it even
    // then.
    node.SetLocalPosition({*drawnPosition, 0});
  }
  // The offset adds to the place chosen above, and `z` comes after it to have the last word: an
  // offset of 2 in z with `z: 5` ends at 5.
  if (const Data* offset = recipe["offset"]) {
    node.SetLocalPosition(node.LocalPosition() + ReadOver(Vec3(), *offset, node));
  }
  if (const Data* z = recipe["z"]) node.SetLocalPosition({Vec2(node.LocalPosition()), z->Float()});
  if (const Data* scale = recipe["scale"]) node.SetLocalScale(ReadOver(Vec3(1), *scale, node));
  if (const Data* rotation = recipe["rotation"]) {
    node.SetLocalAngles(rotation->IsList() ? ReadOver(Vec3(), *rotation, node) : Vec3(0, 0, rotation->Float()));
  }
}

/// Runs a component's own code on a value. Whatever that throws is a mistake at the value's line.
template <class Action>
void Blaming(const Data& value, Action action) {
  try {
    action();
  } catch (const DataError&) {
    throw;
  } catch (const std::exception& fault) {
    value.Fail(fault.what());
  }
}

void Prepare(const TypeInfo& type, Component& component, NodeBuild& build) {
  if (type.Base()) Prepare(*type.Base(), component, build);
  if (type.prepare) type.prepare(component, build);
}

// Searches depth first, so a match deep under the first child comes before a second child of that
// name.
Node* FindDescendant(const Node& under, std::string_view name) {
  for (const auto& child : under.ChildList()) {
    if (Node* found = child->name == name ? child.get() : FindDescendant(*child, name)) return found;
  }
  return nullptr;
}

/// Builds all nodes first and sets the components' fields last, when every reference can be resolved.
class Builder {
 public:
  // The order matters. `space` fixes the unit before lengths are read, `at` records its place
  // before other pictures can, and the data's own rectangle follows the shorthands to override
  // theirs. Prepare methods then see that rectangle and may still record a picture, so the pose
  // waits for them.
  void BuildNode(Node& node, const Recipe& recipe, Surroundings around) {
    CheckKeys(recipe, DataKind::Node);
    if (const Data* tag = recipe["tag"]) node.tag = tag->Text();
    if (const Data* layer = recipe["layer"]) node.layer = ReadLayer(*layer);
    if (const Data* active = recipe["active"]) node.SetActive(active->Bool());
    if (const Data* space = recipe["space"]) {
      if (space->Text() != "canvas" && space->Text() != "world") space->Fail("the space is \"canvas\" or \"world\"");
      around.onCanvas = space->Text() == "canvas";
    }

    NodeBuild build{node, around.onCanvas};
    // Taken now, since shorthands and Prepare methods can change build.onCanvas. Such a change
    // reaches the children, while this node is still placed in the units it started with.
    const float unit = build.Unit();
    if (const Data* at = recipe["at"]) PlaceAt(build, *at);
    for (const auto& [key, shorthand] : Shorthands()) {
      if (const Data* value = recipe[key]) Blaming(*value, [&] { shorthand(build, *value); });
    }
    ShapeRectangle(node, recipe);
    AddComponents(build, recipe);
    // Drawn places count from the nearest ancestor that has one: with the parent drawn at (100,
    // 50) and the child at (160, 50), the child goes 60 design pixels to the right.
    Pose(node, recipe, build.drawnAt ? std::optional((*build.drawnAt - around.drawnOrigin) * unit) : std::nullopt);
    BuildChildren(node, recipe, {build.onCanvas, build.drawnAt.value_or(around.drawnOrigin), around.depth + 1});
  }

  void BuildChildren(Node& node, const Recipe& recipe, const Surroundings& around) {
    const std::vector<ChildRecipe> children = MergeChildren(recipe);
    std::vector<std::pair<Ref<Node>, const Data*>> moved;
    for (const ChildRecipe& child : children) {
      const Data& entry = *child.recipe.Layers().back().data;
      // Recipe::Add cannot notice a template whose children use it again, because each child's
      // recipe starts counting at 0.
      if (around.depth > kMaxDepth) entry.Fail("a template holds itself");
      // Judged after merging, so a later layer can bring the child back with `remove: false`.
      if (const Data* remove = child.recipe["remove"]; remove && remove->Bool()) continue;
      if (child.isPart) {
        BuildPart(node, child, around);
        continue;
      }
      const Ref<Node> made = Node::Create(std::string(child.name), &node);
      BuildNode(*made, child.recipe, around);
      if (const Data* before = child.recipe["before"]) moved.emplace_back(made, before);
    }
    for (const auto& [child, before] : moved) {
      const Ref<Node> next = node.Find(before->Text());
      if (!next) before->Fail(fmt::format("there is no sibling \"{}\"", before->Text()));
      // Puts the child behind its target first, so that it does not count in the target's index.
      // To move a before c in a, b, c, the order first becomes b, c, a; c is then at 1, and that
      // is the index a gets.
      child->SetAsLastSibling();
      child->SetSiblingIndex(next->SiblingIndex());
    }
  }

  void SetFields() {
    for (const auto& [component, value] : assignments_) {
      if (value->Key() == "enabled") {
        component->SetEnabled(value->Bool());
      } else if (const FieldInfo* field = component->Type()->FindField(value->Key()); field && field->read) {
        Blaming(*value, [&] { field->read(*component, *value); });
      } else {
        value->Fail(fmt::format("{} has no field \"{}\"", component->Type()->name, value->Key()));
      }
    }
  }

 private:
  /// Adds to a node that a shorthand made, such as a rig's bone.
  void BuildPart(Node& owner, const ChildRecipe& child, Surroundings around) {
    Node* part = FindDescendant(owner, child.name);
    if (!part) child.recipe["part"]->Fail(fmt::format("{} has no part \"{}\"", owner.name, child.name));
    // Moves the drawn origin to the part, so that pictures under it are placed from there. On a
    // canvas, an owner drawn at (100, 50) with a part 20 to the right gives (120, 50).
    const Vec2 offset = part->PoseIn(&owner).origin;
    around.drawnOrigin += around.onCanvas ? offset : offset * kPixelsPerUnit;
    BuildNode(*part, child.recipe, around);
  }

  void AddComponents(NodeBuild& build, const Recipe& recipe) {
    const auto& list = build.node.ComponentList();
    // Components that were on the node before the loop can be taken over, and are not prepared
    // again. Those the loop adds cannot, so two of one type in the data stay two.
    const auto fromShorthands = static_cast<std::ptrdiff_t>(list.size());
    for (const ComponentRecipe& wanted : MergeComponents(recipe)) {
      const auto present = std::find_if(list.begin(), list.begin() + fromShorthands, [&](const auto& component) {
        return component->Type() && component->Type()->IsA(*wanted.type);
      });
      Component* component = present == list.begin() + fromShorthands ? nullptr : present->get();
      if (!component) {
        if (!wanted.type->make) wanted.source->Fail(wanted.type->name + " is only a base for other components");
        build.node.Attach(wanted.type->make());
        component = list.back().get();
        Blaming(*wanted.source, [&] { Prepare(*wanted.type, *component, build); });
      }
      for (const Data* field : wanted.fields) assignments_.emplace_back(component, field);
    }
  }

  std::vector<std::pair<Component*, const Data*>> assignments_;
};

}  // namespace

void NodeBuild::SetPicture(Vec2 position, const Rect& box) {
  if (!drawnAt) drawnAt = position;
  area = Rect::Between(box.Min() * Unit(), box.Max() * Unit());
  if (!onCanvas || box.width <= 0 || box.height <= 0) return;
  // The pivot lies at the box's origin, so as a fraction it is -min / size: a box from (-50, 0) to
  // (50, 40) gives (0.5, 0). The test above keeps this from dividing by zero.
  node.SetPivot(-box.Min() / box.Size());
  node.SetSize(box.Size());
}

// The first registration of a key holds; a second one changes nothing and returns false.
bool RegisterShorthand(std::string_view key, Shorthand shorthand) {
  return Shorthands().emplace(key, shorthand).second;
}

void BuildFromData(Node& sleeping, const Data& data, DataKind kind) {
  Recipe recipe;
  recipe.Add({&data});
  Builder builder;
  if (kind == DataKind::Scene) {
    CheckKeys(recipe, kind);
    builder.BuildChildren(sleeping, recipe, {});
  } else {
    // Read from the data itself, so a name inside a template it uses does not count.
    if (const Data* name = data.Find("name")) sleeping.name = name->Text();
    builder.BuildNode(sleeping, recipe, {});
  }
  builder.SetFields();
}

const Data& Document(const Manifest::File& file) {
  if (const auto known = documents->find(file.file); known != documents->end()) return known->second;
  const auto text = Assets::TryReadFile(file.file);
  if (!text) throw DataError(file.source + ": its baked copy is missing");
  return documents->emplace(file.file, Data::Parse(*text, file.source)).first->second;
}

// A template that is listed but whose baked copy is missing throws instead of giving null.
const Data* FindTemplate(std::string_view name) {
  const Manifest::File* file = Assets::Find(Assets::Index().templates, name);
  return file ? &Document(*file) : nullptr;
}

}  // namespace tavi
