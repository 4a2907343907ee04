#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bake/drawing/svg_file.h"

namespace tavi::bake {

/// A node of a drawing in which each `use` has become a group holding a copy of what it borrows.
struct Element {
  const SvgFile* file = nullptr;  ///< Where it was written.
  pugi::xml_node xml;
  const Element* parent = nullptr;
  std::vector<std::unique_ptr<Element>> children;
  Affine transform;
  bool borrowed = false;  ///< Within such a copy, where pieces are only shapes.

  static std::unique_ptr<Element> Expand(SvgLibrary& library, const SvgFile& file, pugi::xml_node xml);

  std::string_view Tag() const { return xml.name(); }
  Location At() const { return file->At(xml); }
  bool Has(const char* attribute) const { return xml.attribute(attribute); }
  std::string Text(const char* attribute) const { return xml.attribute(attribute).value(); }
  /// The attribute must hold exactly `count` numbers.
  std::vector<float> Numbers(const char* attribute, std::size_t count) const;
  float Number(const char* attribute, float otherwise) const;

  /// A sprite, a texture or a rig of its own, which is left out of what is around it.
  bool IsPiece() const;
  /// A bone, a slot or an actor.
  bool IsPart() const;
  /// False for marks, gradients, `defs` and the like.
  bool IsDrawn() const;
  /// The displays of a slot, without those of the slots within it.
  std::vector<const Element*> Displays() const;

  /// From its own coordinates to those of `ancestor`; to the page's without one.
  Affine TransformTo(const Element* ancestor = nullptr) const;
  /// `data-pivot` and `data-box`, mapped by `transform`.
  std::optional<Vec2> Pivot(const Affine& toTarget) const;
  std::optional<Rect> Box(const Affine& toTarget) const;

  /// Itself and all below it, in the order they are written.
  void Visit(const auto& visit) const {
    visit(*this);
    for (const auto& child : children) child->Visit(visit);
  }
};

}  // namespace tavi::bake
