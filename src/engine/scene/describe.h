#pragma once

#include <cmath>

#include "engine/scene/codec.h"
#include "engine/scene/type_info.h"

/// Describes a component type, in its source file and its own namespace. What it lists must be public.
///
///     TAVI_COMPONENT(CanvasDrag, Component) {
///       TAVI_FIELDS(dragTarget, backEffect, onDrop);
///       TAVI_METHODS(OnHover, Close);
///       type.Property<&Self::GetColor, &Self::SetColor>("color");
///       type.Method<Overload<>(&Self::BackPosition)>("BackPosition");
///     }
///
/// `Base` is the nearest base that has a description. A method that is a routine is started on its component.
#define TAVI_COMPONENT(Type, Base)                                                                           \
  namespace {                                                                                                \
  struct Type##Describer {                                                                                   \
    using Self = Type;                                                                                       \
    static void Describe(::tavi::Description<Type> type);                                                    \
  };                                                                                                         \
  const bool k##Type##Described = (Type##Describer::Describe(::tavi::Description<Type>::New<Base>()), true); \
  }                                                                                                          \
  void Type##Describer::Describe([[maybe_unused]] ::tavi::Description<Type> type)

#define TAVI_FIELDS(...) TAVI_FOR_EACH(TAVI_DESCRIBE_FIELD, __VA_ARGS__) static_assert(true)
#define TAVI_METHODS(...) TAVI_FOR_EACH(TAVI_DESCRIBE_METHOD, __VA_ARGS__) static_assert(true)
#define TAVI_DESCRIBE_FIELD(name) type.Field<&Self::name>(#name);
#define TAVI_DESCRIBE_METHOD(name) type.Method<&Self::name>(#name);

namespace tavi {

/// Picks one of several methods of a name by its parameters: `Overload<int>(&Self::PlayVo)`.
template <class... Parameters>
struct OverloadPicker {
  template <class Result, class Class>
  constexpr auto operator()(Result (Class::*method)(Parameters...)) const {
    return method;
  }
};
template <class... Parameters>
inline constexpr OverloadPicker<Parameters...> Overload;

namespace detail {

template <class T>
concept Readable = requires(const Data& data, T& value, const Node& origin) { Read(data, value, origin); };

template <class T>
T FromNumber(float value) {
  if constexpr (std::is_floating_point_v<T>) return value;
  return static_cast<T>(std::lround(value));
}

template <class T>
struct Parameter {
  static bool Accepts(const Argument& argument) { return argument.Is<T>(); }

  static Argument Adapt(const Argument& argument) {
    if constexpr (kIsRef<T>) {
      if (argument.Is<T>() || !argument.Is<Ref<Object>>()) return argument;
      const Ref<Node> node = argument.Is<Ref<Node>>() ? argument.As<Ref<Node>>() : argument.As<Ref<Component>>();
      if constexpr (std::is_same_v<T, Ref<Node>>) {
        return node;
      } else if (const T sibling = node->Get<std::remove_pointer_t<decltype(T().Get())>>()) {
        return sibling;
      }
    }
    return argument;
  }

  static Argument ReadFixed(const Data& data, const Node& origin) {
    if constexpr (Readable<T>) {
      T value{};
      Read(data, value, origin);
      return value;
    } else {
      data.Fail("this method's argument cannot be given in scene data");
    }
  }
};

template <class Method>
struct Signature;

template <class Result, class Class, class... Given>
struct Signature<Result (Class::*)(Given...)> {
  static constexpr std::array<ParameterInfo, sizeof...(Given)> kParameters{
      ParameterInfo{&Parameter<std::decay_t<Given>>::Accepts, &Parameter<std::decay_t<Given>>::Adapt,
                    &Parameter<std::decay_t<Given>>::ReadFixed}...};

  template <class T, auto kMethod>
  static void Invoke(Component& component, Arguments arguments) {
    [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
      T& self = static_cast<T&>(component);
      if constexpr (std::is_same_v<Result, Routine>) {
        component.Start((self.*kMethod)(arguments[kIndex].template As<std::decay_t<Given>>()...));
      } else {
        static_cast<void>((self.*kMethod)(arguments[kIndex].template As<std::decay_t<Given>>()...));
      }
    }(std::index_sequence_for<Given...>());
  }
};

template <class Result, class Class, class... Given>
struct Signature<Result (Class::*)(Given...) const> : Signature<Result (Class::*)(Given...)> {};

}  // namespace detail

/// Lists what scene data may set on a T and what may be called on it by name. A copy of a T has the same values in
/// its described fields.
template <class T>
class Description {
 public:
  template <class Base>
  static Description New() {
    static_assert(std::derived_from<T, Base> && std::derived_from<Base, Component>);
    TypeInfo& info = TypeInfo::Register(typeid(T), typeid(Base));
    if constexpr (std::is_default_constructible_v<T>) info.make = [] { return std::unique_ptr<Component>(new T()); };
    return Description(info);
  }

  template <auto kMember>
  void Field(std::string_view name) {
    using Value = std::remove_reference_t<decltype(std::declval<T&>().*kMember)>;
    FieldInfo& field = info_.fields.emplace_back(name);
    field.read = [](Component& self, const Data& data) { Read(data, Cast(self).*kMember, *self.node()); };
    field.copy = &CopyMember<kMember>;
    if constexpr (std::is_arithmetic_v<Value>) {
      field.setNumber = [](Component& self, float value) { Cast(self).*kMember = detail::FromNumber<Value>(value); };
    }
  }

  /// A field behind a getter and a setter. Scene data calls the setter before the Created step.
  template <auto kGetter, auto kSetter>
  void Property(std::string_view name) {
    using Value = std::decay_t<decltype((std::declval<const T&>().*kGetter)())>;
    FieldInfo& field = info_.fields.emplace_back(name);
    field.read = [](Component& self, const Data& data) {
      Value value = (Cast(self).*kGetter)();
      Read(data, value, *self.node());
      (Cast(self).*kSetter)(std::move(value));
    };
    field.copy = [](const Component& from, Component& to, const Twins& twins) {
      Value value = (Cast(from).*kGetter)();
      Remap(value, twins);
      (Cast(to).*kSetter)(std::move(value));
    };
    if constexpr (std::is_arithmetic_v<Value>) {
      field.setNumber = [](Component& self, float value) { (Cast(self).*kSetter)(detail::FromNumber<Value>(value)); };
    }
  }

  /// State that scene data cannot set, but a copy must have.
  template <auto kMember>
  void Copied() {
    info_.fields.emplace_back().copy = &CopyMember<kMember>;
  }

  template <auto kMethod>
  void Method(std::string_view name) {
    using Signature = detail::Signature<decltype(kMethod)>;
    info_.methods.push_back({name, Signature::kParameters, &Signature::template Invoke<T, kMethod>});
  }

  /// A `void (NodeBuild&)` method that the loader calls before it sets any field, so that the component can take its
  /// defaults from the drawing, or shape its node.
  template <auto kMethod>
  void Prepare() {
    info_.prepare = [](Component& self, NodeBuild& build) { (Cast(self).*kMethod)(build); };
  }

 private:
  explicit Description(TypeInfo& info) : info_(info) {}
  static T& Cast(Component& component) { return static_cast<T&>(component); }
  static const T& Cast(const Component& component) { return static_cast<const T&>(component); }

  template <auto kMember>
  static void CopyMember(const Component& from, Component& to, const Twins& twins) {
    Remap(Cast(to).*kMember = Cast(from).*kMember, twins);
  }

  TypeInfo& info_;
};

}  // namespace tavi
