#pragma once

#include <string>
#include <vector>

#include "bake/studio.h"

namespace tavi::bake {

/// A picture that was cut from a drawing to become a resource.
struct Piece {
  enum class Kind {
    Sprite,      ///< In the drawing's atlas.
    Texture,     ///< On an image of its own.
    Raw,         ///< A file of the raw folder.
    SheetEntry,  ///< In a sheet of the raw folder.
  };

  Kind kind = Kind::Sprite;
  std::string name;
  std::string holder;  ///< The name of its own image, or of its sheet; for a sprite, of the rig whose pages hold it.
  const Element* element = nullptr;
  CutRef cut;
  Vec2 pivot;                ///< On the page.
  bool ofCharacter = false;  ///< A character's part, copied onto this drawing's pages.
};

/// Every picture of a drawing, with its variants and the displays of its rigs, in the order they are drawn.
std::vector<Piece> CutPieces(Studio& studio, const Drawing& drawing);

/// The drawing's own elements that carry an attribute, not the borrowed ones.
std::vector<const Element*> Marked(const Drawing& drawing, const char* attribute);

}  // namespace tavi::bake
