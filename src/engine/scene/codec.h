#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/data.h"
#include "engine/core/easing.h"
#include "engine/scene/event.h"
#include "engine/scene/layers.h"
#include "engine/scene/node.h"
#include "engine/scene/record.h"

namespace tavi {

/// While a subtree is copied: the copy of each of its nodes and components.
class Twins {
 public:
  void Add(Ref<Object> original, Ref<Object> copy) { pairs_.emplace_back(original, copy); }
  /// Something outside the subtree is its own twin.
  Ref<Object> Of(Ref<Object> original) const;

 private:
  std::vector<std::pair<Ref<Object>, Ref<Object>>> pairs_;
};

// To let scene data hold another type, overload Read beside it; and Remap too, if it holds Refs. `origin` is the node
// that the data belongs to, from which references are looked up. A bad value is reported with `data.Fail`.

void Read(const Data& data, bool& value, const Node& origin);
void Read(const Data& data, int& value, const Node& origin);
void Read(const Data& data, float& value, const Node& origin);
void Read(const Data& data, std::string& value, const Node& origin);
/// One number serves every axis; a Vec3 given two keeps its z.
void Read(const Data& data, Vec2& value, const Node& origin);
void Read(const Data& data, Vec3& value, const Node& origin);
void Read(const Data& data, Vec4& value, const Node& origin);
/// [x, y, width, height].
void Read(const Data& data, Rect& value, const Node& origin);
/// "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a].
void Read(const Data& data, Color& value, const Node& origin);
/// "out-back".
void Read(const Data& data, Ease& value, const Node& origin);
/// "all", a layer's name, or a list of names.
void Read(const Data& data, LayerMask& value, const Node& origin);
/// "Type.Method", or {call: Type.Method, on: node, with: argument}.
void Read(const Data& data, Binding& value, const Node& origin);

/// A layer's name or number.
int ReadLayer(const Data& data);
/// The node that a reference names: ".", a path that starts with "..", or the nearest node of that name or path.
Node& ResolveNode(const Data& data, const Node& origin);

template <class T>
void Read(const Data& data, Ref<T>& value, const Node& origin) {
  if (data.IsNull()) {
    value = {};
  } else if constexpr (std::is_same_v<T, Node>) {
    value = &ResolveNode(data, origin);
  } else {
    value = ResolveNode(data, origin).Get<T>();
    if (!value) data.Fail("\"" + data.Text() + "\" has no " + TypeName(typeid(T)));
  }
}

namespace detail {

inline constexpr int kLeastEnumValue = -1, kEnumValueCount = 104;

// The compiler spells the enumerator out in this function's signature.
template <auto kValue>
constexpr const char* SignatureWith() {
  return __PRETTY_FUNCTION__;
}

template <class Enum, int... kIndex>
constexpr auto EnumSignatures(std::integer_sequence<int, kIndex...>) {
  return std::array{SignatureWith<static_cast<Enum>(kIndex + kLeastEnumValue)>()...};
}

int ReadEnum(const Data& data, std::span<const char* const> signatures);

template <class T>
concept Record = requires(T record) { record.VisitMembers([](const char*, auto&) {}); };

}  // namespace detail

/// An `enum class` is written by its enumerator's name.
template <class Enum>
  requires std::is_enum_v<Enum>
void Read(const Data& data, Enum& value, const Node&) {
  static constexpr auto kNames =
      detail::EnumSignatures<Enum>(std::make_integer_sequence<int, detail::kEnumValueCount>());
  value = static_cast<Enum>(detail::ReadEnum(data, kNames));
}

template <class T>
void Read(const Data& data, std::vector<T>& list, const Node& origin) {
  list.clear();
  for (const Data& item : data.Items()) Read(item, list.emplace_back(), origin);
}

template <class... Args>
void Read(const Data& data, Event<Args...>& event, const Node& origin) {
  if (data.IsList() || data.IsNull()) return Read(data, event.bindings, origin);
  event.bindings.resize(1);
  Read(data, event.bindings.front(), origin);
}

template <detail::Record T>
void Read(const Data& data, T& record, const Node& origin) {
  for (const Data& entry : data.Entries()) {
    bool known = false;
    record.VisitMembers([&](const char* name, auto& member) {
      if (entry.Key() != name) return;
      Read(entry, member, origin);
      known = true;
    });
    if (!known) entry.Fail("unknown key \"" + entry.Key() + "\"");
  }
}

/// Points the references in a copied value at the copies.
template <class T>
void Remap(T& value, const Twins& twins) {
  if constexpr (detail::Record<T>) value.VisitMembers([&](const char*, auto& member) { Remap(member, twins); });
}

template <class T>
void Remap(Ref<T>& ref, const Twins& twins) {
  ref = twins.Of(ref).template As<T>();
}

template <class T>
void Remap(std::vector<T>& list, const Twins& twins) {
  for (T& item : list) Remap(item, twins);
}

void Remap(Binding& binding, const Twins& twins);

/// A copy has the bindings, but none of the listeners that code added.
template <class... Args>
void Remap(Event<Args...>& event, const Twins& twins) {
  Event<Args...> copy;
  copy.bindings = std::move(event.bindings);
  Remap(copy.bindings, twins);
  event = std::move(copy);
}

}  // namespace tavi
