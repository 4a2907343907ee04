/*
 * Reads a drawing's element tree and the optional variants file beside it. The constructor expands
 * the tree first, because the density and the check of variant names both read it. `ReadVariants`
 * then files each list under the names it is meant for, and `VariantsOf` hands out numbered
 * pointers into those lists.
 */
#include "bake/drawing/drawing.h"

#include <fmt/format.h>

#include <set>

#include "bake/core/text.h"
#include "bake/core/yaml_file.h"
#include "engine/core/parse.h"

namespace tavi::bake {
namespace {

constexpr float kSpriteDensity = 1.5f;

float ReadDensity(const Element& element, float fallback) {
  const float density = element.Number("data-density", fallback);
  // Only multiples of 0.5 up to 2 pass: 1.5 leaves no remainder, 1.2 does.
  if (density <= 0 || density > 2 || Repeat(density, 0.5f) != 0) {
    throw SourceError(element.At(), "data-density is 0.5, 1, 1.5 or 2");
  }
  return density;
}

Variant ReadVariant(const YamlFile& yaml, const YAML::Node& node, const SvgFile& file) {
  Variant variant{&file, yaml.At(node)};
  for (const auto& [key, value] : yaml.Entries(node)) {
    if (key.Scalar() == "motif") {
      variant.motifs = Split(yaml.Text(value));
    } else {
      // In lower case because the paints are looked up by the lower-cased value when a picture is
      // written.
      variant.paints[Lowercase(key.Scalar())] = yaml.Text(value);
    }
  }
  return variant;
}

}  // namespace

Drawing::Drawing(const Content& content, SvgLibrary& library, const SvgFile& file)
    : root_(Element::Expand(library, file, file.Root())), density_(ReadDensity(*root_, kSpriteDensity)) {
  if (const Source* source = content.Find(Name() + ".variants.yaml")) ReadVariants(*source);
}

float Drawing::DensityOf(const Element& piece) const {
  // Stops short of the root, whose own density is already in `density_`.
  for (const Element* element = &piece; element && element != root_.get(); element = element->parent) {
    if (element->Has("data-density")) return ReadDensity(*element, density_);
  }
  return density_;
}

void Drawing::ReadVariants(const Source& source) {
  // Collected from the whole tree, so that a misspelt name in the variants file fails instead of
  // being ignored.
  std::set<std::string> known;
  root_->Visit([&](const Element& element) {
    for (const std::string& name : VariantNames(element)) known.insert(name);
  });
  const YamlFile yaml(source);
  for (const auto& [key, value] : yaml.Entries(yaml.Root())) {
    if (!value.IsSequence() || value.size() == 0) yaml.Fail(key, "expected a list of variants");
    std::vector<Variant> variants;
    for (const YAML::Node& entry : value) variants.push_back(ReadVariant(yaml, entry, *root_->file));
    // One key can serve several pieces: in "arm,leg from 3" both get the same list, but the
    // variants of `arm` count from 0 and those of `leg` from 3. If the third word is no number,
    // the whole text is taken as the name. A name listed again replaces its earlier list.
    for (const std::string& piece : Split(key.Scalar(), ",")) {
      const std::vector<std::string> words = Split(piece);
      const std::optional<float> first = words.size() == 3 && words[1] == "from" ? ParseNumber(words[2]) : std::nullopt;
      const std::string& name = first ? words[0] : piece;
      if (!known.contains(name)) yaml.Fail(key, fmt::format("{} has no piece or display \"{}\"", Name(), name));
      variants_[name] = {static_cast<int>(first.value_or(0)), variants};
    }
  }
}

// The order of `names` decides, and lists are not merged. The pointers lead into `variants_`, so
// they must not outlive the drawing.
std::vector<NumberedVariant> Drawing::VariantsOf(const std::vector<std::string>& names) const {
  for (const std::string& name : names) {
    const auto found = variants_.find(name);
    if (found == variants_.end()) continue;
    std::vector<NumberedVariant> numbered;
    int number = found->second.firstNumber;
    for (const Variant& variant : found->second.variants) numbered.push_back({std::to_string(number++), &variant});
    return numbered;
  }
  // One entry without number or variant, so a caller that loops over the result still handles the
  // plain piece.
  return {NumberedVariant{}};
}

std::vector<std::string> VariantNames(const Element& element) {
  std::vector<std::string> names;
  for (const char* mark : {"data-sprite", "data-backdrop", "data-texture", "data-raw", "data-display", "data-slot"}) {
    if (!element.Text(mark).empty()) names.push_back(element.Text(mark));
  }
  return names;
}

}  // namespace tavi::bake
