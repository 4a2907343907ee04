/*
 * Expands SVG nodes into a tree of `Element`s and answers questions about it. `Build` works from
 * the top down: it sets an element's transform, adds what a `use` borrows as its child, then
 * descends. Children keep a raw pointer to their parent, which the check for circular uses,
 * `TransformTo` and others follow upwards.
 */
#include "bake/drawing/element.h"

#include <fmt/format.h>

#include "bake/drawing/svg_syntax.h"

namespace tavi::bake {
namespace {

// An attribute that is present but has no value counts too, since `empty` asks whether it exists.
bool HasAny(pugi::xml_node xml, const auto& marks) {
  return std::ranges::any_of(marks, [&](const char* mark) { return !xml.attribute(mark).empty(); });
}

// The chain of parents runs through borrowed copies, so this also finds indirect circles, such as
// a group that uses another which uses the first.
bool IsWithin(const Element& element, pugi::xml_node xml) {
  return element.xml == xml || (element.parent && IsWithin(*element.parent, xml));
}

// For a `use`, `x` and `y` act before the written transform: with `scale(2)` and `x="10"`, the
// copy's origin lands at 20. The root also takes in the file's view, so its children come out in
// page coordinates.
Affine OwnTransform(const Element& element) {
  Affine written = element.Has("transform") ? ParseTransform(element.Text("transform"), element.At()) : Affine{};
  if (element.xml == element.file->Root()) return element.file->View() * written;
  if (element.Tag() != "use") return written;
  return written * Affine{.origin = {element.Number("x", 0), element.Number("y", 0)}};
}

// A clip path cannot hold a group and a symbol has a viewport, so those uses stay as they are.
std::optional<SvgLibrary::Target> Borrowed(SvgLibrary& library, const Element& element) {
  if (element.Tag() != "use" || (element.parent && element.parent->Tag() == "clipPath")) return std::nullopt;
  const std::string reference = element.Text(element.Has("href") ? "href" : "xlink:href");
  const SvgLibrary::Target target = library.Resolve(reference, *element.file, element.At());
  // Must come before the copy is built, or `Build` would recurse without end.
  if (IsWithin(element, target.node)) throw SourceError(element.At(), fmt::format("\"{}\" uses itself", reference));
  if (std::string_view(target.node.name()) == "symbol") return std::nullopt;
  return target;
}

std::unique_ptr<Element> Build(SvgLibrary& library, Element start) {
  // Moved to the heap before any child is added, so that the address the children keep as their
  // parent stays the same.
  auto element = std::make_unique<Element>(std::move(start));
  element->transform = OwnTransform(*element);
  const auto add = [&](const SvgFile* file, pugi::xml_node xml, bool borrowed) {
    element->children.push_back(
        Build(library, {.file = file, .xml = xml, .parent = element.get(), .borrowed = borrowed}));
  };
  if (const auto target = Borrowed(library, *element)) add(target->file, target->node, true);
  // Whatever is written inside a `use` itself is not drawn, so only the borrowed copy becomes its
  // child.
  if (element->Tag() == "use") return element;
  for (const pugi::xml_node child : element->xml.children()) {
    // Hidden pieces are dropped inside copies only; elsewhere they stay in the tree. The borrowed
    // element itself is not tested, so a `use` can point straight at a hidden piece.
    const bool comesLater = child.attribute("data-hidden") && HasAny(child, kPieceMarks);
    if (!element->borrowed || !comesLater) add(element->file, child, element->borrowed);
  }
  return element;
}

// The search ends at a display, so one nested in another is not listed, and it does not enter
// parts or pieces.
void CollectDisplays(const Element& group, std::vector<const Element*>& displays) {
  for (const auto& child : group.children) {
    if (!child->IsDrawn() || child->IsPart() || child->IsPiece()) continue;
    if (child->Has("data-display")) {
      displays.push_back(child.get());
    } else {
      CollectDisplays(*child, displays);
    }
  }
}

}  // namespace

std::unique_ptr<Element> Element::Expand(SvgLibrary& library, const SvgFile& file, pugi::xml_node xml) {
  return Build(library, {.file = &file, .xml = xml});
}

std::vector<float> Element::Numbers(const char* attribute, std::size_t count) const {
  const std::vector<float> numbers = ParseNumbers(Text(attribute), At());
  if (numbers.size() != count) throw SourceError(At(), fmt::format("{} takes {} number(s)", attribute, count));
  return numbers;
}

float Element::Number(const char* attribute, float otherwise) const {
  return Has(attribute) ? Numbers(attribute, 1)[0] : otherwise;
}

// Borrowing matters here but not in `IsPart`: a copied sprite is drawn along with its
// surroundings, while a copied slot or bone still counts as a part.
bool Element::IsPiece() const { return !borrowed && HasAny(xml, kPieceMarks); }

bool Element::IsPart() const { return HasAny(xml, kPartMarks); }

bool Element::IsDrawn() const {
  return !Has("data-mark") && !IsOneOf(Tag(), {"defs", "linearGradient", "radialGradient", "clipPath", "mask", "filter",
                                               "pattern", "marker", "symbol", "style", "title", "desc", "metadata"});
}

std::vector<const Element*> Element::Displays() const {
  std::vector<const Element*> displays;
  CollectDisplays(*this, displays);
  return displays;
}

// The ancestor's own transform is left out: a shape inside a bone, asked for the bone, gets its
// place in the bone's inner coordinates. With null the product runs up through the root.
Affine Element::TransformTo(const Element* ancestor) const {
  if (this == ancestor) return {};
  return parent ? parent->TransformTo(ancestor) * transform : transform;
}

std::optional<Vec2> Element::Pivot(const Affine& toTarget) const {
  if (!Has("data-pivot")) return std::nullopt;
  const std::vector<float> n = Numbers("data-pivot", 2);
  return toTarget.Point({n[0], n[1]});
}

std::optional<Rect> Element::Box(const Affine& toTarget) const {
  if (!Has("data-box")) return std::nullopt;
  const std::vector<float> n = Numbers("data-box", 4);
  // Sizes below 1 are refused, so a box that is given is never empty.
  if (n[2] < 1 || n[3] < 1) throw SourceError(At(), "data-box is \"x y width height\"");
  return toTarget.Bounds({n[0], n[1], n[2], n[3]});
}

}  // namespace tavi::bake
