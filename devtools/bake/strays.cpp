/*
 * Looks through the YAML files for names that lead nowhere and throws at the place where one
 * stands. It first gathers the clip names that rigs and other clip lists ask for, then checks
 * every file in parallel by its ending. The set of names is complete before the parallel part
 * starts and is only read there, so it needs no lock.
 */
#include "bake/strays.h"

#include <fmt/format.h>

#include <set>

#include "bake/core/parallel.h"
#include "bake/core/yaml_file.h"
#include "bake/drawing/svg_file.h"

namespace tavi::bake {
namespace {

constexpr std::string_view kClips = ".clips.yaml", kVariants = ".variants.yaml";
constexpr auto kYamlEndings =
    std::to_array<std::string_view>({".scene.yaml", ".template.yaml", kClips, kVariants, ".effects.yaml",
                                     ".voices.yaml", ".dialogue.yaml", ".chat.yaml", ".pronunciation.yaml"});

/// "drawing#name" of every rig, and of every list of clips that another is like.
std::set<std::string> WantedClips(const Content& content) {
  std::set<std::string> wanted;
  for (const Source* source : content.WithEnding(kClips)) {
    const std::string drawing = source->Without(kClips);
    // Only drawings with a clip file beside them are searched, since a list can only be named
    // after its own file's drawing. A clip file without a drawing is allowed too, as long as other
    // lists are like the ones in it.
    if (const Source* svg = content.Find(drawing + ".svg")) {
      const SvgFile file(*svg);
      for (const pugi::xpath_node& rig : file.Root().select_nodes("//@data-rig")) {
        wanted.insert(drawing + "#" + rig.attribute().value());
      }
    }
    const YamlFile yaml(*source);
    for (const auto& [name, list] : yaml.Entries(yaml.Root())) {
      for (const YAML::Node& like : YamlFile::Items(yaml.Find(list, "like"))) {
        // A short name refers to the list's own drawing: in the clips of "hero", "#walk" becomes
        // "hero#walk", while "cat#walk" is complete already.
        wanted.insert((yaml.Text(like).starts_with('#') ? drawing : "") + like.Scalar());
      }
    }
  }
  return wanted;
}

void CheckClips(const Source& source, const std::set<std::string>& wanted) {
  const YamlFile yaml(source);
  for (const auto& [key, list] : yaml.Entries(yaml.Root())) {
    // Built like the names in WantedClips, from the file's name without its ending, so that the
    // two can be compared as text.
    const std::string name = source.Without(kClips) + "#" + key.Scalar();
    if (!wanted.contains(name)) yaml.Fail(key, fmt::format("there is no rig \"{}\", and none is like it", name));
  }
}

}  // namespace

void RefuseStrays(const Context& context) {
  const Content& content = context.content;
  const std::set<std::string> wanted = WantedClips(content);
  ParallelForEach(content.WithEnding(".yaml"), [&](const Source* source) {
    const auto is = [&](std::string_view ending) { return source->path.ends_with(ending); };
    // Comes first, so a misspelt ending is reported as such and the checks below see only known
    // kinds.
    if (std::ranges::none_of(kYamlEndings, is)) {
      throw SourceError(source->At(), fmt::format("unknown kind of file (known: {})", fmt::join(kYamlEndings, ", ")));
    }
    if (is(kVariants) && !content.Find(source->Without(kVariants) + ".svg")) {
      throw SourceError(source->At(), "there is no drawing of this name");
    }
    if (is(kClips)) CheckClips(*source, wanted);
  });
}

}  // namespace tavi::bake
