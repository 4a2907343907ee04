#pragma once

#include <optional>

#include "engine/graphics/material.h"
#include "engine/scene/node.h"

namespace tavi {

class Brush;

/// A component that the drawing walk heeds while it is live. Derive from one of the kinds below.
class Visual : public Component {
 public:
  enum class Role : unsigned char { Drawable, Modifier, SortGroup, Canvas };
  Role GetRole() const { return role_; }

 protected:
  explicit Visual(Role role) : role_(role) { visual_ = true; }

 private:
  Role role_;
};

enum class SortingLayer { Background, Default, Foreground };

/// Something with a place in the drawing order: by layer, order, z (smaller is nearer), then hierarchy. Directly under
/// a canvas only the hierarchy counts.
class Sorted : public Visual {
 public:
  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;

 protected:
  using Visual::Visual;
};

/// The base of everything that is seen: sprites, meshes, particles and the graphics of a canvas.
class Drawable : public Sorted {
 public:
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }

  /// Hands over the geometry, back to front. It runs only when a picture is made, so it must change no game state.
  virtual void Draw(Brush& brush) = 0;

  Color color;
  MaterialPtr material;  ///< Null draws plainly.

 protected:
  Drawable() : Sorted(Role::Drawable) {}
};

/// Sorts what is on and under its node the world's way, and counts as one item itself.
class SortGroup final : public Sorted {
 public:
  SortGroup() : Sorted(Role::SortGroup) {}
};

/// What a node does to the drawing of its subtree.
struct DrawEffects {
  float alpha = 1;           ///< Fades the node's own drawables too.
  std::optional<Rect> clip;  ///< In the world. The children show only inside it. It costs no draw call.
  Drawable* mask = nullptr;  ///< The children show only where this draws, whatever its colour. It costs a pass.
  bool hideMask = false;     ///< The mask itself is not seen, but keeps its place in the order.
};

class DrawModifier : public Visual {
 public:
  /// All the modifiers of a node are handed the same effects.
  virtual void Modify(DrawEffects& effects) const = 0;

 protected:
  DrawModifier() : Visual(Role::Modifier) {}
};

}  // namespace tavi
