#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bake/drawing/element.h"

namespace tavi::bake {

/// One of the many looks of a piece.
struct Variant {
  const SvgFile* file = nullptr;
  Location where;
  std::map<std::string, std::string> paints;  ///< A colour or "url(#id)" in lower case, and what takes its place.
  std::vector<std::string> motifs;            ///< Without any, the first of each group is drawn.
};

struct NumberedVariant {
  std::string number;                ///< What follows the piece's name.
  const Variant* variant = nullptr;  ///< Null for the piece as it is drawn.
};

/// An SVG source with its variants.
class Drawing {
 public:
  Drawing(const Content& content, SvgLibrary& library, const SvgFile& file);

  const std::string& Name() const { return root_->file->Name(); }
  Vec2 Size() const { return root_->file->Size(); }
  const Element& Root() const { return *root_; }
  bool IsCast() const { return Name().starts_with("cast/"); }
  /// Stored pixels for each design pixel of its sprites.
  float Density() const { return density_; }
  /// The same for one piece: that of the nearest element round it that names one, or else the drawing's. A layer that
  /// is never shown enlarged, or a soft glow, needs fewer pixels than the drawing's closest shots.
  float DensityOf(const Element& piece) const;
  /// A point of the page as the game knows it: from the centre, y up.
  Vec2 Position(Vec2 onPage) const { return (onPage - Size() / 2.f) * Vec2(1, -1); }

  /// The variants listed under the first of these names that has any; otherwise the piece as it is drawn.
  std::vector<NumberedVariant> VariantsOf(const std::vector<std::string>& names) const;

 private:
  struct VariantList {
    int firstNumber = 0;
    std::vector<Variant> variants;
  };

  void ReadVariants(const Source& source);

  std::unique_ptr<Element> root_;
  float density_;
  std::map<std::string, VariantList> variants_;
};

/// The names by which a variants file can speak of an element.
std::vector<std::string> VariantNames(const Element& element);

}  // namespace tavi::bake
