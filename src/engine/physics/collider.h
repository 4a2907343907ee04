#pragma once

#include <vector>

#include "engine/physics/shape.h"
#include "engine/scene/event.h"
#include "engine/scene/node.h"

namespace tavi {

struct NodeBuild;

/// An area of a node that queries, presses and contacts find. It follows the node's pose and its enabling at once, and
/// is nothing at scale 0. Unless given a shape of its own it fits the node's picture or mark, or else its rectangle.
class Collider : public Component {
 public:
  /// Moves the shape, in the node's own units.
  Vec2 offset;
  /// A margin all round, and the least width and height before that margin. Both are design pixels on the screen,
  /// whatever the node's scale, since they are there for a child's finger.
  float padding = 0;
  float minSize = 0;
  /// A trigger is no wall to a Body.
  bool isTrigger = false;

  /// The pointer went down with this as the first collider under it; and that press ended, wherever.
  Event<> onPress, onRelease;
  /// Raised with the other collider in the physics step. A collider that is switched off ends its contacts.
  Event<Ref<Collider>> onContactBegin, onContactStay, onContactEnd;

  Shape WorldShape() const;
  /// The box round it in the world.
  Rect Bounds() const { return WorldShape().Bounds(); }
  /// False while the collider is off.
  bool Contains(Vec2 worldPoint) const { return IsLive() && WorldShape().Overlaps({{worldPoint}}); }

  /// Every collider that is on.
  static std::vector<Ref<Collider>> Live();

  void FitDrawing(NodeBuild& build);
  /// What FitDrawing found, in the node's own units.
  struct Drawing {
    Rect area;
    std::vector<Vec2> outline;
  } drawing;

 protected:
  /// The drawing's box, or the node's rectangle.
  Rect FittedArea() const;
  Shape BoxShape(Rect area, const Affine& toWorld) const;
  /// Widens a shape all round until it is `minSize` across.
  Shape Grown(Shape shape) const;

 private:
  void Enabled() final;
  virtual Shape Place(const Affine& toWorld) const = 0;
};

class BoxCollider final : public Collider {
 public:
  /// In the node's own units, round its origin. Zero fits.
  Vec2 size;

 private:
  Shape Place(const Affine& toWorld) const override;
};

/// It stays round on a stretched node, with the larger of the scales.
class CircleCollider final : public Collider {
 public:
  /// In the node's own units, round its origin. Zero fits the longer side.
  float radius = 0;

 private:
  Shape Place(const Affine& toWorld) const override;
};

class PolygonCollider final : public Collider {
 public:
  /// In the node's own units. None fits the mark's outline, or else the box.
  std::vector<Vec2> points;

 private:
  Shape Place(const Affine& toWorld) const override;
};

}  // namespace tavi
