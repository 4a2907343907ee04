#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/motion/tween.h"

/// Every kind of tween. A component can stand wherever a node is wanted; an empty Ref throws.
namespace tavi {

/// Where a tween goes. Given only x and y, it leaves z alone.
struct Spot {
  Spot(Vec3 point) : value(point) {}
  Spot(Vec2 point) : value(point, 0), hasZ(false) {}
  Spot(Vec2 point, float z) : value(point, z) {}
  Spot(float x, float y) : Spot(Vec2(x, y)) {}
  Spot(float x, float y, float z) : value(x, y, z) {}

  Vec3 value;
  bool hasZ = true;
};

// Moves: in the world, in the parent, and from the anchors.

Tween Move(Ref<Node> node, Spot to, float seconds);
Tween MoveX(Ref<Node> node, float to, float seconds);
Tween MoveY(Ref<Node> node, float to, float seconds);
Tween MoveZ(Ref<Node> node, float to, float seconds);
Tween MoveLocal(Ref<Node> node, Spot to, float seconds);
Tween MoveLocalX(Ref<Node> node, float to, float seconds);
Tween MoveLocalY(Ref<Node> node, float to, float seconds);
Tween MoveLocalZ(Ref<Node> node, float to, float seconds);
Tween MoveAnchored(Ref<Node> node, Vec2 to, float seconds);
Tween MoveAnchoredX(Ref<Node> node, float to, float seconds);
Tween MoveAnchoredY(Ref<Node> node, float to, float seconds);
/// In straight lines through world points, from where the node stands; the easing spans the whole way.
Tween MoveAlong(Ref<Node> node, std::vector<Vec3> points, float seconds);

/// One arc that rises `height` above the straight way.
Tween Jump(Ref<Node> node, Spot to, float height, float seconds);
Tween JumpAnchored(Ref<Node> node, Vec2 to, float height, float seconds);

Tween Scale(Ref<Node> node, Spot to, float seconds);
/// On all three axes.
Tween Scale(Ref<Node> node, float to, float seconds);
Tween ScaleX(Ref<Node> node, float to, float seconds);
Tween ScaleY(Ref<Node> node, float to, float seconds);
/// The rectangle's size delta.
Tween Resize(Ref<Node> node, Vec2 to, float seconds);

/// A relative turn is always made in full.
enum class Turn {
  Shortest,
  Full,  ///< To the very number given, so 720 makes two turns.
};
Tween Rotate(Ref<Node> node, Vec3 to, float seconds, Turn turn = Turn::Shortest);
Tween RotateLocal(Ref<Node> node, Vec3 to, float seconds, Turn turn = Turn::Shortest);
/// About z alone.
Tween Rotate(Ref<Node> node, float to, float seconds, Turn turn = Turn::Shortest);
Tween RotateLocal(Ref<Node> node, float to, float seconds, Turn turn = Turn::Shortest);

// These end where they began.

/// Swells quickly by `amount` on every axis, and sinks back.
Tween PunchScale(Ref<Node> node, float amount, float seconds);

struct Shaking {
  Vec3 strength;          ///< In local units, or degrees. It fades out.
  int vibrato = 10;       ///< Swings in a second.
  float randomness = 90;  ///< How many degrees a swing may stray from straight back.
};
Tween ShakePosition(Ref<Node> node, Shaking shaking, float seconds);
Tween ShakeRotation(Ref<Node> node, Shaking shaking, float seconds);

namespace detail {

inline Vec4 Pack(float value) { return {value, 0, 0, 0}; }
inline Vec4 Pack(Vec2 value) { return {value, 0, 0}; }
inline Vec4 Pack(Vec3 value) { return {value, 0}; }
inline Vec4 Pack(Vec4 value) { return value; }
inline Vec4 Pack(Color value) { return {value.r, value.g, value.b, value.a}; }

template <class T>
T Unpack(Vec4 value) {
  if constexpr (std::is_same_v<T, float>) {
    return value.x;
  } else if constexpr (std::is_same_v<T, Color>) {
    return {value.x, value.y, value.z, value.w};
  } else {
    return T(value);
  }
}

Tween AnimatePacked(Owner target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float seconds);

template <class T>
Color ColorOf(const T& tinted) {
  if constexpr (requires { tinted.GetColor(); }) {
    return tinted.GetColor();
  } else {
    return tinted.color;
  }
}

template <class T>
void SetColorOf(T& tinted, Color color) {
  if constexpr (requires { tinted.SetColor(color); }) {
    tinted.SetColor(color);
  } else {
    tinted.color = color;
  }
}

}  // namespace detail

/// Any float, vector or colour behind a getter and a setter. They are called only while `target` lives.
template <std::invocable Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween Animate(Owner target, Get get, Set set, std::type_identity_t<T> to, float seconds) {
  return detail::AnimatePacked(
      target, [get] { return detail::Pack(get()); }, [set](Vec4 value) { set(detail::Unpack<T>(value)); },
      detail::Pack(to), seconds);
}

/// A data member: `Animate(mask, &ClipMask::maskSize, {2, 2}, 0.5f)`.
template <class Class, class T>
Tween Animate(std::type_identity_t<Ref<Class>> target, T Class::* member, std::type_identity_t<T> to, float seconds) {
  return Animate(target, [=] { return (*target).*member; }, [=](T value) { (*target).*member = value; }, to, seconds);
}

/// The colour of a sprite, an image, a text, a slot: whatever has GetColor and SetColor, or a `color`.
template <class T>
Tween Tint(Ref<T> tinted, Color to, float seconds) {
  return Animate(
      tinted, [=] { return detail::ColorOf(*tinted); }, [=](Color color) { detail::SetColorOf(*tinted, color); }, to,
      seconds);
}

/// The alpha alone, of the same things or of a canvas group.
template <class T>
Tween Fade(Ref<T> faded, float to, float seconds) {
  if constexpr (requires { faded->alpha = to; }) {
    return Animate(faded, &T::alpha, to, seconds);
  } else {
    return Animate(
        faded, [=] { return detail::ColorOf(*faded).a; },
        [=](float alpha) { detail::SetColorOf(*faded, detail::ColorOf(*faded).WithAlpha(alpha)); }, to, seconds);
  }
}

/// The amount of a filled image.
template <class Image>
Tween Fill(Ref<Image> image, float to, float seconds) {
  return Animate(
      image, [=] { return image->FillAmount(); }, [=](float amount) { image->SetFillAmount(amount); }, to, seconds);
}

/// Empties the label at once and then reveals `text` letter by letter, at an even pace.
template <class Text>
Tween TypeText(Ref<Text> label, std::string text, float seconds) {
  label->SetText(std::move(text));
  label->SetVisibleLength(0);
  const auto reveal = [=](float letters) { label->SetVisibleLength(static_cast<int>(std::lround(letters))); };
  return Animate(label, [] { return 0.f; }, reveal, static_cast<float>(label->Length()), seconds).SetEase(Ease::Linear);
}

}  // namespace tavi
