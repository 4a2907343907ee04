/*
 * Turns sources that need no conversion into assets, choosing the manifest table by the ending of
 * the path. Each text goes through the cache to a file named by digest, and the manifest links the
 * resource name to it. Fonts come from a folder outside the content.
 */
#include "bake/copies.h"

#include "bake/core/parallel.h"
#include "bake/core/yaml_file.h"

namespace tavi::bake {
namespace {

using Table = Manifest::Table<Manifest::File> Manifest::*;

void Copy(const Context& context, const Source& source, Table table, const std::string& name) {
  const std::string extension = fs::path(source.path).extension();
  // The key is the text alone, so equal sources with one extension share a file while each keeps
  // its own manifest entry.
  const fs::path file = context.cache.File(Key("checked copy 1", source.text), extension, [&] {
    // Parsed only to throw on bad syntax, before anything is cached. A cached text has passed
    // already.
    if (extension == ".yaml") YamlFile{source};
    return source.text;
  });
  context.output.Add(table, name, {context.output.Keep(file), source.ShownPath()}, source.At());
}

void CopyFont(const Context& context, const std::string& name, const char* file) {
  const fs::path path = fs::path(TAVI_FONT_FOLDER) / file;
  context.output.Add(&Manifest::fonts, name, {context.KeepBytes(ReadFile(path), ".ttf"), file}, {path});
}

}  // namespace

void BakeCopies(const Context& context) {
  ParallelForEach(context.content.WithEnding(""), [&](const Source* source) {
    const auto is = [&](std::string_view ending) { return source->path.ends_with(ending); };
    const auto copyByFileName = [&](std::string_view ending, Table table) {
      if (!is(ending)) return;
      // "level1/bath.scene.yaml" gives "bath". Without a slash, `rfind` returns npos, and adding 1
      // wraps to 0, which keeps the whole path.
      const std::string path = source->Without(ending);
      Copy(context, *source, table, path.substr(path.rfind('/') + 1));
    };
    copyByFileName(".scene.yaml", &Manifest::scenes);
    copyByFileName(".template.yaml", &Manifest::templates);
    if (is(".csv")) Copy(context, *source, &Manifest::texts, source->Without(".csv"));
    if (is(".frag")) Copy(context, *source, &Manifest::texts, source->path);
  });
  CopyFont(context, "Andika", "Andika-Regular.ttf");
  CopyFont(context, "Andika-Bold", "Andika-Bold.ttf");
}

}  // namespace tavi::bake
