/*
 * Parses SVG sources, checks them and finds the elements that references mean. Building an SvgFile
 * notes the line ends, parses the text, reads the page's size and then walks the tree to index ids
 * and marked pieces, throwing a SourceError at the line at fault. SvgLibrary builds each file on
 * first demand under its mutex and keeps it, so nodes and references handed out last as long as
 * the library.
 */
#include "bake/drawing/svg_file.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/drawing/svg_syntax.h"

namespace tavi::bake {

// The line ends come first, because AtOffset needs them to place an error from any later step. The
// source is kept by reference and must outlive this object.
SvgFile::SvgFile(const Source& source) : source_(source), name_(source.Without(".svg")) {
  for (std::ptrdiff_t i = 0; i < std::ssize(source.text); ++i) {
    if (source.text[i] == '\n') lineEnds_.push_back(i);
  }
  const pugi::xml_parse_result parsed = document_.load_buffer(source.text.data(), source.text.size());
  if (!parsed) throw SourceError(AtOffset(parsed.offset), parsed.description());
  if (std::string_view(Root().name()) != "svg") throw SourceError(At(Root()), "expected <svg>");
  ReadPage();
  Index(Root());
}

pugi::xml_node SvgFile::Find(const std::string& id) const {
  for (const auto* table : {&ids_, &pieces_}) {
    if (const auto found = table->find(id); found != table->end()) return found->second;
  }
  return {};
}

Location SvgFile::AtOffset(std::ptrdiff_t offset) const {
  return source_.At(1 + static_cast<int>(std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin()));
}

void SvgFile::Index(pugi::xml_node node) {
  if (const pugi::xml_attribute id = node.attribute("id"); id && !ids_.emplace(id.value(), node).second) {
    throw SourceError(At(node), fmt::format("the id \"{}\" is used twice", id.value()));
  }
  for (const pugi::xml_attribute attribute : node.attributes()) {
    const std::string_view name = attribute.name();
    // The lookup by name returns the first attribute of that name, so a repeated one differs from
    // it.
    if (node.attribute(attribute.name()) != attribute) throw SourceError(At(node), fmt::format("{} twice", name));
    if (name.starts_with("data-") && !IsKnownMark(name)) throw SourceError(At(node), fmt::format("unknown {}", name));
    if (IsBadColour(name, attribute.value())) {
      throw SourceError(At(node), fmt::format("{}=\"{}\" is no colour", name, attribute.value()));
    }
  }
  for (const char* mark : kPieceMarks) {
    // A name already taken stays with the element met first. An element with two piece marks is
    // filed under both values.
    if (node.attribute(mark)) pieces_.emplace(node.attribute(mark).value(), node);
  }
  for (const pugi::xml_node child : node.children()) Index(child);
}

void SvgFile::ReadPage() {
  const pugi::xml_node root = Root();
  const std::vector<float> box = ParseNumbers(root.attribute("viewBox").value(), At(root));
  if (!box.empty() && (box.size() != 4 || box[2] <= 0 || box[3] <= 0)) throw SourceError(At(root), "a bad viewBox");
  if (!box.empty()) size_ = {box[2], box[3]};
  // The size falls back from width and height to the viewBox, and from there to the screen, for
  // each axis on its own.
  size_ = {root.attribute("width").as_float(size_.x), root.attribute("height").as_float(size_.y)};
  if (box.empty()) return;
  const Vec2 scale = size_ / Vec2(box[2], box[3]);
  // With viewBox "10 20 100 50" and a page of 200 by 100, the scale is 2 and the origin (-20,
  // -40), so the point (10, 20) lands on the page's corner.
  view_ = {{scale.x, 0}, {0, scale.y}, -scale * Vec2(box[0], box[1])};
}

const SvgFile& SvgLibrary::File(const std::string& name, const Location& asker) {
  const Source* source = content_.Find(name + ".svg");
  if (!source) throw SourceError(asker, fmt::format("there is no drawing \"{}\"", name));
  const std::scoped_lock lock(mutex_);
  // The lock is held while parsing, so threads that want the same file parse it once. If parsing
  // throws, the entry stays null and the next call tries again.
  std::unique_ptr<SvgFile>& file = files_[name];
  if (!file) file = std::make_unique<SvgFile>(*source);
  return *file;
}

SvgLibrary::Target SvgLibrary::Resolve(const std::string& reference, const SvgFile& from, const Location& asker) {
  const std::size_t hash = reference.find('#');
  if (hash == reference.npos) throw SourceError(asker, fmt::format("\"{}\" names no #id", reference));
  const std::string id = reference.substr(hash + 1);
  if (hash > 0) {
    const SvgFile& file = File(reference.substr(0, hash), asker);
    if (const pugi::xml_node node = file.Find(id)) return {&file, node};
    throw SourceError(asker, fmt::format("{} has no \"{}\"", file.Name(), id));
  }
  // A piece's name must not hide a shared id: a sprite "star" may well be drawn with the shared star.
  const pugi::xml_node own = from.Find(id);
  // Find also returns pieces known just by their mark, so the id itself is compared here and in
  // FindShared.
  if (own.attribute("id").value() == id) return {&from, own};
  if (const Target shared = FindShared(id, asker); shared.file) return shared;
  if (own) return {&from, own};
  throw SourceError(asker, fmt::format("\"{}\" is neither here nor in shared/", reference));
}

SvgLibrary::Target SvgLibrary::FindShared(const std::string& id, const Location& asker) {
  Target found{};
  // The search goes on after a match, because an id in two shared files is an error and not a
  // matter of order.
  for (const Source* source : sources_) {
    if (!source->path.starts_with("shared/")) continue;
    const SvgFile& file = File(source->Without(".svg"), asker);
    const pugi::xml_node node = file.Find(id);
    if (node.attribute("id").value() != id) continue;
    if (found.file) {
      throw SourceError(asker, fmt::format("\"#{}\" is in both {} and {}", id, found.file->Name(), file.Name()));
    }
    found = {&file, node};
  }
  return found;
}

}  // namespace tavi::bake
