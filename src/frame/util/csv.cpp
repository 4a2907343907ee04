/*
 * Splits comma-separated text into rows of fields in one pass, and words the log messages that
 * point at a table or one of its rows.
 */
#include "frame/util/csv.h"

#include <fmt/format.h>

#include <utility>

#include "engine/assets/assets.h"

namespace tavi::CSV {

std::vector<Row> Decode(std::string_view text) {
  std::vector<Row> rows;
  Row row;
  std::string field;
  bool quoted = false, atFieldStart = true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char character = text[i];
    // Serves two cases: a doubled quote inside a quoted field and a blank line after a row.
    const bool doubled = i + 1 < text.size() && text[i + 1] == character;
    if (quoted) {
      // A lone quote closes the field, while a doubled one adds a single quote and skips its twin:
      // `"a""b"` reads as `a"b`.
      quoted = character != '"' || doubled;
      if (quoted) field += character;
      if (character == '"' && doubled) ++i;
    } else if (character == ',' || character == '\n') {
      row.push_back(std::exchange(field, {}));
      atFieldStart = true;
      if (character == ',') continue;
      rows.push_back(std::exchange(row, {}));
      // Skips just one extra line feed, so a longer gap still leaves a row with one empty field.
      if (doubled) ++i;
    } else if (character == '"' && atFieldStart) {
      quoted = true;
    } else {
      field += character;
      atFieldStart = false;
    }
  }
  // Completes a last row that has no line feed. Text ending in a line feed adds no row, and "a,"
  // still gets its empty second field.
  if (!field.empty() || !row.empty()) row.push_back(std::move(field));
  if (!row.empty()) rows.push_back(std::move(row));
  return rows;
}

std::string Describe(std::string_view kind, std::string_view table) {
  const Manifest::File* file = Assets::Find(Assets::Index().texts, table);
  return Assets::Described(kind, table, file ? file->source : "");
}

std::string Describe(std::string_view kind, std::string_view table, const std::vector<Row>& rows, std::size_t index) {
  return fmt::format("{}: row {}: {}", Describe(kind, table), index + 1, fmt::join(rows[index], ","));
}

}  // namespace tavi::CSV
