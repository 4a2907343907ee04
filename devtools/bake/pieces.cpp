/*
 * Turns a drawing's marked elements and the displays of its rigs into one flat list of cut
 * pictures. CutPieces walks the tree to collect orders, then handles orders and rigs in parallel,
 * with one batch for each. An order's batch holds one piece for each variant, cut here; a rig's
 * batch takes over cuts that the rig already has. The batches are joined by index and sorted by
 * their elements' places in the tree, so the result does not depend on which task ends first.
 */
#include "bake/pieces.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "bake/core/parallel.h"
#include "bake/rig/rig.h"

namespace tavi::bake {
namespace {

constexpr float kLongestSprite = 2048;

/// One resource that an element asks for, before its variants are counted.
struct Order {
  Piece piece;
  CutOptions options;
  std::string ending;  ///< What follows a variant's number.
};

// The search starts at the element itself and climbs, so the nearest data-sheet wins. Null means
// that neither the element nor an ancestor has one.
const Element* SheetOf(const Element& element) {
  if (element.Has("data-sheet")) return &element;
  return element.parent ? SheetOf(*element.parent) : nullptr;
}

void AddOrders(const Drawing& drawing, const Element& element, std::vector<Order>& orders) {
  const std::optional<Rect> box = element.Box(element.TransformTo());
  const auto add = [&](Piece::Kind kind, const std::string& name, const std::string& holder, CutOptions options) {
    // An empty data-sprite gives a name like "cat#", so a trailing '#' shows a missing name just
    // as an empty string does.
    if (name.empty() || name.ends_with('#')) throw SourceError(element.At(), "this piece needs a name");
    options.fillsPixels = kind == Piece::Kind::Texture;
    orders.push_back({{kind, name, holder, &element}, options});
  };
  const std::string sprite = drawing.Name() + "#" + element.Text("data-sprite");
  const std::string texture = element.Text("data-texture");
  const CutOptions fine{drawing.DensityOf(element), box};

  if (element.Has("data-texture")) {
    const std::string& image = texture.empty() ? sprite : texture;
    add(Piece::Kind::Texture, image, image, fine);
    // When data-texture names another image, the element gives two textures: the image itself, and
    // the sprite's name with that image as its holder. Equal names would order the same picture
    // twice.
    if (element.Has("data-sprite") && image != sprite) add(Piece::Kind::Texture, sprite, image, fine);
  } else if (element.Has("data-sprite") && SheetOf(element)) {
    // Sheet entries, backdrops and raw files are cut at density 1, whatever the drawing's density
    // is.
    add(Piece::Kind::SheetEntry, element.Text("data-sprite"), SheetOf(element)->Text("data-sheet"), {1, box});
  } else if (element.Has("data-sprite")) {
    add(Piece::Kind::Sprite, sprite, "", fine);
  }
  if (element.Has("data-backdrop")) {
    const std::string name = drawing.Name() + "#" + element.Text("data-backdrop");
    add(Piece::Kind::Texture, name, name, {1, box.value_or(Rect::Between({0, 0}, drawing.Size()))});
  }
  if (element.Has("data-raw")) {
    const fs::path file = element.Text("data-raw");
    add(Piece::Kind::Raw, fs::path(file).replace_extension(), "", {1, box});
    // The extension is held back because a variant's number goes before it: "icons/star.png" with
    // the number "2" becomes "icons/star2.png".
    orders.back().ending = file.extension();
  }
}

CutRef CutWithinLimit(Studio& studio, const Picture& picture, CutOptions options) {
  CutRef cut = studio.Cut(picture, options);
  if (std::max(cut->width, cut->height) <= kLongestSprite) return cut;
  // At density 2, a picture 1200 units wide has 2400 pixels, which is over the limit, so it is cut
  // again at density 1. A density below 1 stays as it is, and the second cut is returned without
  // another check.
  options.density = std::min(options.density, 1.f);
  return studio.Cut(picture, options);
}

/// All variants share one pivot, so that one can take another's place.
std::vector<Piece> CutVariants(Studio& studio, const Drawing& drawing, const Order& order) {
  const Element& element = *order.piece.element;
  const std::vector<NumberedVariant> variants = drawing.VariantsOf(VariantNames(element));
  std::vector<Piece> pieces(variants.size(), order.piece);
  ParallelFor(pieces.size(), [&](std::size_t i) {
    Piece& piece = pieces[i];
    piece.name += variants[i].number + order.ending;
    // The holder takes the same number, so a sprite on a named image still points to the image of
    // its own variant.
    if (piece.kind == Piece::Kind::Texture) piece.holder += variants[i].number;
    piece.cut = CutWithinLimit(studio, {.shapes = {&element}, .variant = variants[i].variant}, order.options);
    if (piece.cut->IsBlank() && !order.options.box) {
      throw SourceError(element.At(), fmt::format("{} draws nothing (a clear picture needs a data-box)", piece.name));
    }
  });

  // Only a sprite with neither a box nor data-check is centred on its ink; the rest use the cut's
  // box.
  const bool centredOnBox = order.options.box || order.piece.kind != Piece::Kind::Sprite || element.Has("data-check");
  Rect extent;
  for (const Piece& piece : pieces) extent = Union(extent, centredOnBox ? piece.cut->box : piece.cut->ink);
  // This needs the finished union of all variants, so it cannot move into the parallel loop. A
  // pivot set on the element wins over the centre.
  for (Piece& piece : pieces) piece.pivot = element.Pivot(element.TransformTo()).value_or(extent.Center());
  return pieces;
}

/// With `data-pages="rig"` on the drawing, each of its rigs has pages of its own: for a character's looks, which are
/// never shown together, so that a screen holds only the look that it shows.
bool PagesByRig(const Drawing& drawing) {
  const std::string pages = drawing.Root().Text("data-pages");
  if (!pages.empty() && pages != "rig") throw SourceError(drawing.Root().At(), "data-pages can only be \"rig\"");
  return !pages.empty();
}

std::vector<Piece> DisplaysOf(const Rig& rig, const std::string& holder) {
  std::vector<Piece> pieces;
  for (const RigPart& part : rig.parts) {
    if (part.fromCast) continue;
    for (const RigPart::Display& display : part.displays) {
      // A display without an element of its own falls back to the part's. The element also decides
      // where CutPieces sorts the piece.
      const Element* element = display.picture.display ? display.picture.display : part.element;
      pieces.push_back({.name = display.sprite,
                        .holder = holder,
                        .element = element,
                        .cut = display.cut,
                        .pivot = part.pivot,
                        .ofCharacter = part.copiedFromCast});
    }
  }
  return pieces;
}

}  // namespace

std::vector<Piece> CutPieces(Studio& studio, const Drawing& drawing) {
  std::vector<Order> orders;
  drawing.Root().Visit([&](const Element& element) {
    if (element.IsPiece()) AddOrders(drawing, element, orders);
  });
  const std::vector<const Element*> rigs = Marked(drawing, "data-rig");
  const bool byRig = PagesByRig(drawing);
  std::vector<std::vector<Piece>> batches(orders.size() + rigs.size());
  // Indexes below orders.size() are orders and the rest are rigs: with 5 orders, batch 7 belongs
  // to rig 2. The vector has its full size beforehand, so each task fills its own slot and none is
  // moved.
  ParallelFor(batches.size(), [&](std::size_t i) {
    if (i < orders.size()) {
      batches[i] = CutVariants(studio, drawing, orders[i]);
      return;
    }
    const Element& rig = *rigs[i - orders.size()];
    batches[i] = DisplaysOf(studio.RigOf(rig), byRig ? rig.Text("data-rig") : "");
  });
  std::vector<Piece> pieces;
  for (const std::vector<Piece>& batch : batches) pieces.insert(pieces.end(), batch.begin(), batch.end());

  std::map<const Element*, std::size_t> places;
  // The map's size before an insertion is the element's place in the walk: 0, 1, 2 and so on.
  drawing.Root().Visit([&](const Element& element) { places.emplace(&element, places.size()); });
  // A character's copied parts come last, as their elements are in the character's drawing.
  std::ranges::stable_sort(pieces, {}, [&](const Piece& piece) {
    // An element outside this tree gets a place after all the real ones. Pieces of the same
    // element compare equal, and the stable sort keeps their variants in order.
    const auto place = places.find(piece.element);
    return place == places.end() ? places.size() : place->second;
  });
  return pieces;
}

std::vector<const Element*> Marked(const Drawing& drawing, const char* attribute) {
  std::vector<const Element*> marked;
  drawing.Root().Visit([&](const Element& element) {
    if (element.Has(attribute) && !element.borrowed) marked.push_back(&element);
  });
  return marked;
}

}  // namespace tavi::bake
