/*
 * Works out how long each row of a dialogue lasts. The table is found among those of the script by
 * its path, the voices of its rows are fetched through the cache, and their lengths are read from
 * the encoded files.
 */
#include "bake/sound/dialogue.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/sound/audio_file.h"
#include "bake/sound/script.h"
#include "bake/sound/voices.h"

namespace tavi::bake {
namespace {

std::vector<SpokenLine> LinesOf(const ScriptTable& table, const Script& script) {
  std::vector<SpokenLine> lines;
  for (const ScriptRow& row : table.rows) {
    // Rows without a voice leave no gap, so DialogueRows must skip the same rows.
    if (row.voice.empty()) continue;
    const auto line = std::ranges::find(script.lines, row.voice, &SpokenLine::name);
    if (line == script.lines.end()) throw SourceError(row.where, fmt::format("there is no line \"{}\"", row.voice));
    lines.push_back(*line);
  }
  return lines;
}

}  // namespace

std::vector<DialogueRow> DialogueRows(const Content& content, Cache& cache, const Source& table) {
  const Script script = ReadScript(content);
  const auto found =
      std::ranges::find(script.tables, table.ShownPath(), [](const ScriptTable& each) { return each.where.file; });
  if (found == script.tables.end()) throw SourceError(table.At(), "this is not a dialogue");

  const std::vector<fs::path> voices = CachedVoices(cache, LinesOf(*found, script));
  auto nextVoice = voices.begin();
  std::vector<DialogueRow> rows;
  for (const ScriptRow& row : found->rows) {
    // The iterator moves only on rows with a voice. Voiced, silent, voiced take the first file, 0
    // seconds and the second file.
    rows.push_back({row.animation, row.delay, row.voice.empty() ? 0 : SecondsOfOgg(ReadFile(*nextVoice++))});
  }
  return rows;
}

}  // namespace tavi::bake
