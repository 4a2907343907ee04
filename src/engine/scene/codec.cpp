/*
 * Turns scene data into typed values and reports what does not fit through Data::Fail. References
 * are looked up from the node that the data belongs to, by an explicit path or by a search that
 * widens one ancestor at a time. A binding uses the same search to find its receiver, then picks a
 * method and reads its fixed argument. For copied subtrees, Twins maps each reference to its copy.
 */
#include "engine/scene/codec.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/core/parse.h"
#include "engine/scene/type_info.h"

namespace tavi {
namespace {

/// Fills the first `least` or more of the numbers.
void ReadNumbers(const Data& data, std::initializer_list<float*> numbers, std::size_t least) {
  const auto& items = data.Items();
  if (items.size() < least || items.size() > numbers.size()) {
    data.Fail(fmt::format("expected {} numbers", numbers.size()));
  }
  // Numbers that the data leaves out keep the value they had, so callers set any default
  // beforehand.
  for (std::size_t i = 0; i < items.size(); ++i) *numbers.begin()[i] = items[i].Float();
}

template <class Match>
void CollectMatches(const Node& under, const Match& match, std::vector<Node*>& found) {
  // Parents come before their children in the result; `under` itself is not tested.
  for (const auto& child : under.ChildList()) {
    if (Node* node = match(*child)) found.push_back(node);
    CollectMatches(*child, match, found);
  }
}

/// Looks ever further up from `origin`. At each ancestor a child that matches wins; otherwise the whole subtree must
/// hold no more than one match.
template <class Match>
Node& FindNearest(const Data& data, std::string_view what, const Node& origin, const Match& match) {
  for (const Node* scope = &origin; scope; scope = scope->Parent().Get()) {
    for (const auto& child : scope->ChildList()) {
      if (Node* node = match(*child)) return *node;
    }
    std::vector<Node*> found;
    // No direct child matched, so whatever turns up lies deeper. Branches searched in an earlier
    // round held no match, or the search would have ended there.
    CollectMatches(*scope, match, found);
    if (found.size() == 1) return *found.front();
    if (!found.empty()) data.Fail(fmt::format("\"{}\" could be {} or {}", what, found[0]->Path(), found[1]->Path()));
  }
  data.Fail(fmt::format("cannot find \"{}\" from {}", what, origin.Path()));
}

// Takes one step and recurses on the rest: "../Door/Lock" goes to the parent, then to Door, then
// to Lock. Gives null as soon as a step leads nowhere, such as ".." at a root.
Node* FollowPath(const Node& from, std::string_view path) {
  const std::size_t slash = path.find('/');
  const std::string_view step = path.substr(0, slash);
  Node* next = step == "." ? const_cast<Node*>(&from) : step == ".." ? from.Parent().Get() : from.Find(step).Get();
  return !next || slash == std::string_view::npos ? next : FollowPath(*next, path.substr(slash + 1));
}

Component& FindReceiver(const Data& call, const Data* on, const TypeInfo& type, const Node& origin) {
  if (on) {
    Component* component = type.FindOn(ResolveNode(*on, origin));
    if (!component) on->Fail(fmt::format("\"{}\" has no {}", on->Text(), type.name));
    return *component;
  }
  // The origin and its ancestors come before the wider search, so a component further up wins over
  // one in a neighbouring branch.
  for (const Node* node = &origin; node; node = node->Parent().Get()) {
    if (Component* component = type.FindOn(*node)) return *component;
  }
  const auto match = [&type](Node& node) { return type.FindOn(node) ? &node : nullptr; };
  // The match has already found the component on this node, so the second FindOn is not null.
  return *type.FindOn(FindNearest(call, type.name, origin, match));
}

}  // namespace

Ref<Object> Twins::Of(Ref<Object> original) const {
  const auto found = std::ranges::find_if(pairs_, [original](const auto& pair) { return pair.first == original; });
  return found == pairs_.end() ? original : found->second;
}

void Read(const Data& data, bool& value, const Node&) { value = data.Bool(); }
void Read(const Data& data, int& value, const Node&) { value = data.Int(); }
void Read(const Data& data, float& value, const Node&) { value = data.Float(); }
void Read(const Data& data, std::string& value, const Node&) { value = data.IsNull() ? "" : data.Text(); }

void Read(const Data& data, Vec2& value, const Node&) {
  // A single number arrives as text, so anything else is read as a list.
  if (!data.IsText()) return ReadNumbers(data, {&value.x, &value.y}, 2);
  value = Vec2(data.Float());
}

void Read(const Data& data, Vec3& value, const Node&) {
  if (!data.IsText()) return ReadNumbers(data, {&value.x, &value.y, &value.z}, 2);
  value = Vec3(data.Float());
}

void Read(const Data& data, Vec4& value, const Node&) {
  if (!data.IsText()) return ReadNumbers(data, {&value.x, &value.y, &value.z, &value.w}, 4);
  value = Vec4(data.Float());
}

void Read(const Data& data, Rect& value, const Node&) {
  ReadNumbers(data, {&value.x, &value.y, &value.width, &value.height}, 4);
}

void Read(const Data& data, Color& value, const Node&) {
  // A list of three numbers leaves the alpha of white in place.
  value = Color::White();
  if (data.IsList()) return ReadNumbers(data, {&value.r, &value.g, &value.b, &value.a}, 3);
  const std::optional<Color> color = data.IsText() ? ParseColor(data.Text()) : std::nullopt;
  if (!color) data.Fail("expected a colour like \"#ffa697\", in quotes");
  value = *color;
}

void Read(const Data& data, Ease& value, const Node&) {
  const auto ease = ParseEase(data.Text());
  if (!ease) data.Fail(fmt::format("unknown easing \"{}\"", data.Text()));
  value = *ease;
}

int ReadLayer(const Data& data) {
  if (const auto named = FindLayer(data.Text())) return *named;
  // Checked before Int, so that a misspelt name or a negative number is reported as an unknown
  // layer. The cast is needed because isdigit is undefined for negative chars.
  const bool numbered = !data.Text().empty() && std::isdigit(static_cast<unsigned char>(data.Text()[0]));
  if (!numbered || data.Int() >= kLayerCount) data.Fail(fmt::format("unknown layer \"{}\"", data.Text()));
  return data.Int();
}

void Read(const Data& data, LayerMask& value, const Node&) {
  if (data.IsText()) {
    value = data.Text() == "all" ? LayerMask::All() : LayerMask::Only(ReadLayer(data));
    return;
  }
  value = {};
  for (const Data& item : data.Items()) value = value | LayerMask::Only(ReadLayer(item));
}

void Read(const Data& data, Binding& value, const Node& origin) {
  const Data *on = nullptr, *with = nullptr;
  if (!data.IsText()) {
    on = data.Find("on");
    with = data.Find("with");
    // Counting finds stray keys: {call, on, to} has three entries where call and "on" make two.
    if (data.Entries().size() != 1u + !!on + !!with) data.Fail("a binding takes \"call\", \"on\" and \"with\"");
  }
  const Data& call = data.IsText() ? data : data.At("call");
  const std::string_view text = call.Text();
  // The last dot splits off the method, so the type's name may itself contain dots.
  const std::size_t dot = text.rfind('.');
  const TypeInfo* type = dot == std::string_view::npos ? nullptr : TypeInfo::Find(text.substr(0, dot));
  if (!type) call.Fail(fmt::format("unknown type in \"{}\"", text));

  Component& receiver = FindReceiver(call, on, *type, origin);
  const auto methods = receiver.Type()->FindMethods(text.substr(dot + 1));
  // Without an argument the first method of that name is taken, whatever its parameters; with one,
  // the first that has exactly one parameter.
  const auto method = std::ranges::find_if(methods, [with](auto* m) { return !with || m->parameters.size() == 1; });
  if (method == methods.end()) call.Fail(fmt::format("unknown method \"{}\"{}", text, with ? " of one argument" : ""));
  value = {&receiver, *method};
  // The chosen method's parameter decides how the argument is read, so a value of the wrong kind
  // fails here and not when the event is raised.
  if (with) value.fixed = (*method)->parameters.front().read(*with, origin);
}

void Remap(Binding& binding, const Twins& twins) {
  Remap(binding.target, twins);
  // Argument stores every kind of Ref as a Ref<Object>, so this one test covers them all.
  if (binding.fixed && binding.fixed->Is<Ref<Object>>()) binding.fixed = twins.Of(binding.fixed->As<Ref<Object>>());
}

Node& ResolveNode(const Data& data, const Node& origin) {
  const std::string_view path = data.Text();
  if (path.starts_with('.')) {
    Node* node = FollowPath(origin, path);
    if (!node) data.Fail(fmt::format("cannot find \"{}\" from {}", path, origin.Path()));
    return *node;
  }
  const std::size_t slash = path.find('/');
  // The whole path has to match, not just its first name: for "Door/Lock", a Door without a Lock
  // is passed over and the search goes on.
  return FindNearest(data, path, origin, [&](Node& node) -> Node* {
    if (node.name != path.substr(0, slash)) return nullptr;
    return slash == std::string_view::npos ? &node : FollowPath(node, path.substr(slash + 1));
  });
}

int detail::ReadEnum(const Data& data, std::span<const char* const> signatures) {
  // A signature ends in the enumerator's qualified name and a bracket. With the "::" in front,
  // "Red" cannot match an enumerator called DarkRed.
  const std::string ending = "::" + data.Text() + "]";
  const auto found = std::ranges::find_if(signatures, [&](std::string_view text) { return text.ends_with(ending); });
  if (found == signatures.end()) data.Fail(fmt::format("\"{}\" is not one of the choices", data.Text()));
  // The signatures start at kLeastEnumValue, which is -1, so index 3 stands for the value 2.
  return static_cast<int>(found - signatures.begin()) + kLeastEnumValue;
}

}  // namespace tavi
