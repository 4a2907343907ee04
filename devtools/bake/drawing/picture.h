#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/drawing/drawing.h"

namespace tavi::bake {

/// The space that a picture is drawn in: its page or, for the slots given to an actor, the character's.
struct Space {
  const Element* actor = nullptr;
  Affine base;  ///< From the actor's coordinates to the character's page.

  Affine From(const Element& element) const { return base * element.TransformTo(actor); }
};

/// Some of a drawing, with all its ancestors' transforms and styles.
struct Picture {
  enum class Scope {
    Piece,      ///< Without the pieces within it.
    Part,       ///< Without the pieces, bones, slots and actors within it.
    FirstSeen,  ///< Without what is hidden.
    Everything,
  };

  std::vector<const Element*> shapes;  ///< Siblings.
  Scope scope = Scope::Piece;
  const Variant* variant = nullptr;
  const Element* display = nullptr;  ///< The one to draw, when the shape is a slot with displays.
  Space space;
};

struct PlacedPicture {
  Picture picture;
  Affine transform;
  float alpha = 1;
};

/// The pictures that make up a placed character, back to front, in the coordinates of its element.
using Poser = std::function<std::vector<PlacedPicture>(const Element& actor)>;

/// The picture as SVG elements that refer to nothing outside themselves. Ids are renumbered and marks left out, so the
/// text changes only when the picture does.
std::string WriteSvg(const Picture& picture, SvgLibrary& library, const Poser& poser);

}  // namespace tavi::bake
