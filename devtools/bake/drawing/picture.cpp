/*
 * Writes a `Picture` as SVG text that no longer depends on its source files. A `Writer` walks the
 * elements, chooses displays and motifs, and swaps in the variant's paints. Each reference it
 * meets goes through `Define`, which copies the target into the shared `Definitions` under a new
 * id. Placed characters and copied definitions get `Writer`s of their own on the same
 * `Definitions`, so nothing is defined twice for the same variant.
 */
#include "bake/drawing/picture.h"

#include <fmt/format.h>

#include <map>
#include <set>
#include <utility>

#include "bake/core/text.h"
#include "bake/drawing/svg_syntax.h"

namespace tavi::bake {
namespace {

// A placed character looks as it does in its own drawing, whatever styles stand around it.
constexpr std::string_view kPlainStyle =
    R"(fill="#000" fill-opacity="1" stroke="none" stroke-width="1" stroke-opacity="1" stroke-dasharray="none")";

// The parser has already decoded the text, so these characters must be encoded again: `&` becomes
// `&#38;`. Quotes matter because attributes are written between double ones.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '&' || c == '<' || c == '"') {
      escaped += fmt::format("&#{};", static_cast<int>(c));
    } else {
      escaped += c;
    }
  }
  return escaped;
}

// These are written as `g`, their placement being part of `transform` already. A `use` without
// children, of a symbol or in a clip path, stays a `use`.
bool IsGroup(const Element& element) {
  return element.xml == element.file->Root() || element.Tag() == "defs" ||
         (element.Tag() == "use" && !element.children.empty());
}

// Without `data-shown` the first display is taken. If the named one does not exist the result is
// null, and the slot shows none of its displays.
const Element* ShownDisplay(const Element& slot) {
  for (const Element* display : slot.Displays()) {
    if (!slot.Has("data-shown") || display->Text("data-display") == slot.Text("data-shown")) return display;
  }
  return nullptr;
}

/// What the pictures of one document share: the gradients, clips and style sheets that they refer to.
struct Definitions {
  SvgLibrary& library;
  const Poser& poser;
  // The variant is part of the key because its paints alter the copy: one gradient used under two
  // variants is written twice.
  std::map<std::pair<pugi::xml_node, const Variant*>, std::string> ids;
  std::set<const SvgFile*> styled;
  std::string text;
};

class Writer {
 public:
  Writer(const Picture& picture, Definitions& definitions) : picture_(picture), definitions_(definitions) {}

  std::string WritePicture() {
    text_ += fmt::format(R"(<g transform="{}">)", FormatTransform(picture_.space.base));
    // The surroundings come from the first shape alone, so there must be at least one, and the
    // others are drawn as if they had the same parent.
    const int depth = 1 + OpenAncestors(picture_.shapes.front()->parent, false);
    for (const Element* shape : picture_.shapes) Write(*shape, picture_.display);
    for (int i = 0; i < depth; ++i) text_ += "</g>";
    // Only now, since the motifs are noted while the shapes are written.
    CheckMotifs();
    return std::move(text_);
  }

 private:
  // Opens the groups from the outermost inwards and returns how many must be closed. From the
  // actor upwards only styles that shapes inherit, such as `fill`, are kept; transforms, opacity,
  // clips, masks and filters are dropped.
  int OpenAncestors(const Element* element, bool stylesOnly) {
    if (!element) return 0;
    stylesOnly = stylesOnly || element == picture_.space.actor;
    const int depth = OpenAncestors(element->parent, stylesOnly);
    text_ += "<g";
    WriteAttributes(*element, stylesOnly);
    text_ += '>';
    return depth + 1;
  }

  /// `display` is the one that the nearest slot shows.
  void Write(const Element& element, const Element* display, std::string_view id = {}) {
    const std::string_view tag = IsGroup(element) ? "g" : element.Tag();
    text_ += fmt::format("<{}", tag);
    if (!id.empty()) text_ += fmt::format(R"( id="{}")", id);
    WriteAttributes(element, false);
    text_ += '>';
    // What stands inside a placed character is replaced by the pictures the poser returns for it.
    if (element.Has("data-cast")) {
      WriteActor(element);
    } else {
      WriteChildren(element, display);
    }
    text_ += fmt::format("</{}>", tag);
  }

  void WriteChildren(const Element& element, const Element* display) {
    bool motifSeen = false;
    for (const auto& child : element.children) {
      if (child->xml.type() != pugi::node_element) {
        text_ += Escaped(child->xml.value());
        continue;
      }
      // Motifs are grouped by parent, and `motifSeen` marks whether one came before. Of siblings
      // a, b and c, a variant with the motif b draws only b, and one without motifs only a.
      if (child->Has("data-motif") && !IsChosenMotif(*child, !std::exchange(motifSeen, true))) continue;
      if (child->Has("data-display") && child.get() != display && IsInSlot(*child)) continue;
      if (!IsInScope(*child)) continue;
      // The alpha gets a group of its own, so that it multiplies with any `opacity` the child has
      // instead of replacing it.
      const float alpha = picture_.scope == Picture::Scope::Everything ? 1 : child->Number("data-alpha", 1);
      if (alpha != 1) text_ += fmt::format(R"(<g opacity="{}">)", alpha);
      // A slot inside a slot chooses its own display; everything else passes on the one chosen
      // above.
      Write(*child, child->Has("data-slot") ? ShownDisplay(*child) : display);
      if (alpha != 1) text_ += "</g>";
    }
  }

  void WriteActor(const Element& actor) {
    for (const PlacedPicture& placed : definitions_.poser(actor)) {
      if (picture_.scope == Picture::Scope::FirstSeen && placed.picture.shapes.front()->Has("data-hidden")) continue;
      text_ += fmt::format(R"(<g transform="{}" opacity="{}" {}>{}</g>)", FormatTransform(placed.transform),
                           placed.alpha, kPlainStyle, Writer(placed.picture, definitions_).WritePicture());
    }
  }

  // A display that is borrowed on its own, outside a slot or within another display, is just a shape.
  static bool IsInSlot(const Element& display) {
    // The nearest marked element above decides: for a display within a display within a slot that
    // is the outer display, so the inner one is drawn as a shape.
    const Element* above = display.parent;
    while (above && !above->Has("data-slot") && !above->Has("data-display")) above = above->parent;
    return above && above->Has("data-slot");
  }

  // Pieces and parts left out here are not lost from the tree; they are only kept out of a picture
  // of what surrounds them. Hidden elements are skipped for `FirstSeen` alone, and there not
  // within borrowed copies.
  bool IsInScope(const Element& element) const {
    if (!element.IsDrawn()) return false;
    switch (picture_.scope) {
      case Picture::Scope::Piece:
        return !element.IsPiece();
      case Picture::Scope::Part:
        return !element.IsPiece() && !element.IsPart();
      case Picture::Scope::FirstSeen:
        return element.borrowed || !element.Has("data-hidden");
      case Picture::Scope::Everything:
        return true;
    }
    return true;
  }

  bool IsChosenMotif(const Element& element, bool isFirst) {
    if (!picture_.variant || picture_.variant->motifs.empty()) return isFirst;
    // Noted whether chosen or not, so that `CheckMotifs` can tell a misspelt motif from one that
    // exists. It happens only when the variant names motifs, which is why `CheckMotifs` may use
    // the variant once the set has entries.
    motifsSeen_.insert(element.Text("data-motif"));
    return std::ranges::count(picture_.variant->motifs, element.Text("data-motif")) > 0;
  }

  // A piece with no motifs at all may share a list with one that has some.
  void CheckMotifs() const {
    if (motifsSeen_.empty()) return;
    for (const std::string& motif : picture_.variant->motifs) {
      // "none" matches no motif on purpose: a variant that lists it alone draws none.
      if (motif == "none" || motifsSeen_.contains(motif)) continue;
      throw SourceError(picture_.variant->where,
                        fmt::format("no motif \"{}\" at {}", motif, picture_.shapes.front()->At().Text()));
    }
  }

  void WriteAttributes(const Element& element, bool stylesOnly) {
    AddStyleSheets(*element.file);
    // A `use` and the root can be moved without a `transform` attribute, by `x` and `y` or by the
    // file's view.
    const bool moved = element.Has("transform") || element.Tag() == "use" || element.xml == element.file->Root();
    if (moved && !stylesOnly) text_ += fmt::format(R"( transform="{}")", FormatTransform(element.transform));
    for (const pugi::xml_attribute attribute : element.xml.attributes()) {
      const std::string_view name = attribute.name();
      // Ids are dropped because an element may be copied several times, and references use the ids
      // from `Define` instead.
      if (name.starts_with("data-") || name.starts_with("xmlns") || IsOneOf(name, {"id", "transform"})) continue;
      if (stylesOnly && IsOneOf(name, {"opacity", "clip-path", "mask", "filter"})) continue;
      // Already part of the transform; written again, they would shift the copy twice.
      if ((IsGroup(element) || element.Tag() == "use") && IsOneOf(name, {"x", "y"})) continue;
      if (IsOneOf(name, {"href", "xlink:href"})) {
        if (!IsGroup(element)) text_ += fmt::format(R"( href="{}")", Link(attribute.value(), element));
      } else if (!IsGroup(element) || !IsOneOf(name, {"width", "height", "viewBox"})) {
        const std::string value = attribute.value();
        text_ +=
            fmt::format(R"( {}="{}")", name, Escaped(name == "style" ? Style(value, element) : Value(value, element)));
      }
    }
  }

  std::string Link(const std::string& reference, const Element& element) {
    return reference.starts_with("data:") ? reference : Define(reference, *element.file, element.At());
  }

  // Taken apart so that each value can be swapped by itself: with the paint "#f00" set to
  // "url(#g)", `fill:#F00` becomes something like `fill:url(#d0);`.
  std::string Style(const std::string& style, const Element& element) {
    std::string result;
    for (const std::string& declaration : Split(style, ";")) {
      const std::vector<std::string> halves = Split(declaration, ":");
      if (halves.size() != 2) throw SourceError(element.At(), fmt::format("a bad style \"{}\"", declaration));
      result += fmt::format("{}:{};", halves[0], Value(halves[1], element));
    }
    return result;
  }

  std::string Value(const std::string& value, const Element& element) {
    // The whole value must match, and this comes before the search for "url(", so a variant can
    // replace a gradient as well as a colour. References in the replacement are resolved from the
    // variant's file, not the element's.
    if (const Variant* variant = picture_.variant) {
      const auto paint = variant->paints.find(Lowercase(value));
      if (paint != variant->paints.end()) return WithDefinitions(paint->second, *variant->file, variant->where);
    }
    return value.find("url(") == value.npos ? value : WithDefinitions(value, *element.file, element.At());
  }

  std::string WithDefinitions(std::string text, const SvgFile& file, const Location& where) {
    constexpr std::string_view kOpening = "url(";
    for (std::size_t at = text.find(kOpening); at != text.npos; at = text.find(kOpening, at)) {
      // Moves past the opening, so the next search starts inside the replaced text and does not
      // find the same reference again. "url('#glow')" becomes, say, "url(#d3)".
      at += kOpening.size();
      const std::size_t length = text.find(')', at) - at;
      text.replace(at, length, Define(std::string(Trim(text.substr(at, length), " '\"")), file, where));
    }
    return text;
  }

  /// Copies what is referred to into the document, and returns the new reference.
  std::string Define(const std::string& reference, const SvgFile& from, const Location& where) {
    const auto [file, node] = definitions_.library.Resolve(reference, from, where);
    // The id is registered before the target is written, so definitions that refer to each other
    // in a circle find it and stop. The entry stays valid while nested calls add more, since a map
    // does not move its elements.
    const auto [entry, isNew] =
        definitions_.ids.try_emplace({node, picture_.variant}, fmt::format("d{}", definitions_.ids.size()));
    if (isNew) {
      const Picture whole{.scope = Picture::Scope::FirstSeen, .variant = picture_.variant};
      Writer writer(whole, definitions_);
      // Calls `Write` directly, because `WritePicture` needs a shape and `whole` has none.
      writer.Write(*Element::Expand(definitions_.library, *file, node), nullptr, entry->second);
      definitions_.text += writer.text_;
    }
    return "#" + entry->second;
  }

  void AddStyleSheets(const SvgFile& file) {
    // Marks the file before its rules are read: a `url(` in them can lead through `Define` back
    // here for the same file.
    if (!definitions_.styled.insert(&file).second) return;
    for (const pugi::xml_node holder : {file.Root(), file.Root().child("defs")}) {
      for (const pugi::xml_node sheet : holder.children("style")) {
        const std::string rules = WithDefinitions(sheet.text().get(), file, file.At(sheet));
        definitions_.text += fmt::format("<style>{}</style>", Escaped(rules));
      }
    }
  }

  const Picture& picture_;
  Definitions& definitions_;
  std::set<std::string> motifsSeen_;
  std::string text_;
};

}  // namespace

std::string WriteSvg(const Picture& picture, SvgLibrary& library, const Poser& poser) {
  Definitions definitions{library, poser};
  // Must be finished before the next line, because writing the shapes is what fills
  // `definitions.text`.
  const std::string shapes = Writer(picture, definitions).WritePicture();
  return fmt::format("<defs>{}</defs>{}", definitions.text, shapes);
}

}  // namespace tavi::bake
