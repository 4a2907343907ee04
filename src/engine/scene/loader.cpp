/*
 * Builds nodes asleep under a Draft's holder, from template or scene data or from an existing
 * subtree, and then moves them into the scene in one step. A copy takes two passes: the first
 * makes the nodes and components and pairs each original with its twin, the second copies the
 * described fields with all pairs at hand. Nodes that were never woken go with the holder when the
 * Draft ends.
 */
#include "engine/scene/loader.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/codec.h"
#include "engine/scene/node_builder.h"
#include "engine/scene/type_info.h"
#include "engine/scene/world.h"

namespace tavi {
namespace {

using ComponentPairs = std::vector<std::pair<const Component*, Component*>>;

Ref<Node> CopyStructure(Node& original, Ref<Node> parent, Twins& twins, ComponentPairs& components) {
  const Ref<Node> copy = Node::Create({}, parent);
  copy->CopyStateFrom(original);
  twins.Add(&original, copy);
  for (const auto& component : original.ComponentList()) {
    const TypeInfo* type = component->Type();
    if (!type) throw std::logic_error(component->Label() + " cannot be copied without a description");
    copy->Attach(type->make());
    Component* twin = copy->ComponentList().back().get();
    twin->SetEnabled(component->IsEnabled());
    twins.Add(component.get(), twin);
    components.emplace_back(component.get(), twin);
  }
  for (const auto& child : original.ChildList()) CopyStructure(*child, copy, twins, components);
  return copy;
}

void CopyFields(const TypeInfo& type, const Component& from, Component& to, const Twins& twins) {
  // The recursion climbs to the topmost base first, so inherited fields are copied before the
  // type's own.
  if (type.Base()) CopyFields(*type.Base(), from, to, twins);
  for (const FieldInfo& field : type.fields) field.copy(from, to, twins);
}

}  // namespace

Ref<Node> Instantiate(std::string_view templateName, Ref<Node> parent) {
  Draft draft;
  Ref<Node> node;
  try {
    const Data* data = FindTemplate(templateName);
    if (!data) throw DataError("there is no template \"" + std::string(templateName) + "\"");
    node = draft.BuildNode(*data, templateName);
  } catch (const DataError& error) {
    Log::Error(error.what());
    // Leaving here ends the draft, whose destructor destroys whatever was built before the error.
    // Exceptions other than DataError pass on to the caller.
    return {};
  }
  draft.Wake(parent);
  return node;
}

Ref<Node> Clone(Ref<Node> original, Ref<Node> parent) {
  Draft draft;
  Twins twins;
  ComponentPairs components;
  const Ref<Node> copy = CopyStructure(*original, draft.Holder(), twins, components);
  // This waits until the whole subtree is paired, as a field may refer to a node or component that
  // comes later in the walk.
  for (const auto& [from, to] : components) CopyFields(*from->Type(), *from, *to, twins);
  draft.Wake(parent);
  return copy;
}

void Read(const Data& data, TemplateName& value, const Node& origin) {
  Read(data, value.name, origin);
  // An empty name is accepted and means that no template is set.
  if (value && !Assets::Find(Assets::Index().templates, value.name)) {
    data.Fail("unknown template \"" + value.name + "\"");
  }
}

Draft::Draft() : holder_(Node::Create({}, &World::Current().Workshop())) {}

Draft::~Draft() { DestroyNow(holder_); }

Ref<Node> Draft::BuildNode(const Data& data, std::string_view defaultName) {
  const Ref<Node> node = Node::Create(std::string(defaultName), holder_);
  BuildFromData(*node, data, DataKind::Node);
  return node;
}

void Draft::BuildScene(const Data& data) { BuildFromData(*holder_, data, DataKind::Scene); }

void Draft::Wake(Ref<Node> parent) { World::Current().Adopt(*holder_, parent ? *parent : Node::Root()); }

}  // namespace tavi
