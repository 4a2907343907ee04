/*
 * Holds the descriptions of component types and answers questions about them by type or by name.
 * Register fills both maps; the lookups then walk from a type through its bases, so a subtype's
 * own members come first. CallByName and Binding::Call use the descriptions to invoke methods with
 * arguments known only at run time, both inside Guarded.
 */
#include "engine/scene/type_info.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/event.h"
#include "engine/scene/node.h"

namespace tavi {
namespace {

struct Registry {
  std::unordered_map<std::type_index, TypeInfo> byType;
  // Points into the values of byType, which an unordered_map does not move when it grows.
  std::map<std::string, const TypeInfo*, std::less<>> byName;
};

// Made on first use, so a type may register during static initialization, whatever the order of
// the source files.
Registry& Types() {
  static Registry registry;
  return registry;
}

}  // namespace

bool MethodInfo::Accepts(Arguments arguments) const {
  // The length check comes first because std::equal would otherwise read past the end of the
  // arguments.
  return arguments.size() >= parameters.size() &&
         std::equal(
             parameters.begin(), parameters.end(), arguments.begin(),
             [](const ParameterInfo& parameter, const Argument& argument) { return parameter.accepts(argument); });
}

const TypeInfo* TypeInfo::Find(const std::type_info& type) {
  const auto found = Types().byType.find(type);
  return found == Types().byType.end() ? nullptr : &found->second;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
  const auto found = Types().byName.find(name);
  return found == Types().byName.end() ? nullptr : found->second;
}

TypeInfo& TypeInfo::Register(const std::type_info& type, const std::type_info& base) {
  TypeInfo& info = Types().byType[type];
  info.name = TypeName(type);
  info.base_ = &base;
  // Names must be unique across types, since scene data and the lookup by name have nothing else
  // to tell them apart.
  if (!Types().byName.emplace(info.name, &info).second) throw std::logic_error(info.name + " is described twice");
  return info;
}

bool TypeInfo::IsA(const TypeInfo& other) const { return this == &other || (Base() && Base()->IsA(other)); }

Component* TypeInfo::FindOn(const Node& node) const {
  for (const auto& component : node.ComponentList()) {
    if (component->Type() && component->Type()->IsA(*this)) return component.get();
  }
  return nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  const auto found = std::ranges::find(fields, field, &FieldInfo::name);
  if (found != fields.end()) return &*found;
  return Base() ? Base()->FindField(field) : nullptr;
}

std::vector<const MethodInfo*> TypeInfo::FindMethods(std::string_view method) const {
  std::vector<const MethodInfo*> found;
  for (const TypeInfo* type = this; type; type = type->Base()) {
    for (const MethodInfo& candidate : type->methods) {
      if (candidate.name == method) found.push_back(&candidate);
    }
  }
  return found;
}

bool CallByName(Component& component, std::string_view method, Arguments arguments) {
  if (!component.Type()) return false;
  const MethodInfo* best = nullptr;
  for (const MethodInfo* candidate : component.Type()->FindMethods(method)) {
    // The method that uses the most arguments wins: given two, one with two parameters beats one
    // with none. On a tie the first found stays, which is the subtype's over its base's.
    if (candidate->Accepts(arguments) && (!best || candidate->parameters.size() > best->parameters.size())) {
      best = candidate;
    }
  }
  if (best) Guarded(&component, [&] { best->invoke(component, arguments); });
  return best != nullptr;
}

void Binding::Call(Arguments raised) const {
  if (!target) return;
  Guarded(target.Get(), [&] {
    // A fixed argument replaces whatever the event raised.
    const Arguments given = fixed ? Arguments(&*fixed, 1) : raised;
    std::vector<Argument> adapted;
    // Surplus arguments are dropped here; if there are too few, the Accepts check below throws.
    for (std::size_t i = 0; i < std::min(given.size(), method->parameters.size()); ++i) {
      adapted.push_back(method->parameters[i].adapt(given[i]));
    }
    if (!method->Accepts(adapted)) throw std::logic_error(std::string(method->name) + " cannot take this event");
    method->invoke(*target, adapted);
  });
}

}  // namespace tavi
