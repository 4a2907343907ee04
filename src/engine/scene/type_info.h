#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/argument.h"

namespace tavi {

class Data;
class Twins;
struct NodeBuild;

/// A value that scene data can set.
struct FieldInfo {
  std::string_view name;
  void (*read)(Component& component, const Data& data) = nullptr;
  void (*copy)(const Component& from, Component& to, const Twins& twins) = nullptr;
  /// For clips. Null unless the field is a number or a flag.
  void (*setNumber)(Component& component, float value) = nullptr;
};

struct ParameterInfo {
  bool (*accepts)(const Argument& argument) = nullptr;
  /// Turns a node into the component that is wanted, or a component into its node or a sibling.
  Argument (*adapt)(const Argument& argument) = nullptr;
  Argument (*read)(const Data& data, const Node& origin) = nullptr;
};

/// A method that can be called by name or bound to an event.
struct MethodInfo {
  std::string_view name;
  std::span<const ParameterInfo> parameters;
  void (*invoke)(Component& component, Arguments arguments) = nullptr;

  /// Arguments beyond the method's parameters are left out.
  bool Accepts(Arguments arguments) const;
};

/// What the engine knows of a component type. "engine/scene/describe.h" makes these.
class TypeInfo {
 public:
  /// Both give null for a type without a description.
  static const TypeInfo* Find(const std::type_info& type);
  static const TypeInfo* Find(std::string_view name);
  static TypeInfo& Register(const std::type_info& type, const std::type_info& base);

  /// Null when the base is Component itself.
  const TypeInfo* Base() const { return Find(*base_); }
  bool IsA(const TypeInfo& other) const;
  /// The node's first component of this type or a subtype; or null.
  Component* FindOn(const Node& node) const;
  /// These look at the bases too.
  const FieldInfo* FindField(std::string_view field) const;
  std::vector<const MethodInfo*> FindMethods(std::string_view method) const;

  std::string name;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  std::unique_ptr<Component> (*make)() = nullptr;  ///< Null for an abstract type.
  void (*prepare)(Component& component, NodeBuild& build) = nullptr;

 private:
  const std::type_info* base_ = nullptr;
};

/// False when the component has no method of that name that can take the arguments.
bool CallByName(Component& component, std::string_view method, Arguments arguments);

}  // namespace tavi
