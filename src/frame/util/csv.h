#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The reader of the dialogue and chat tables.
namespace tavi::CSV {

using Row = std::vector<std::string>;

/// Every row, the header too. Rows end at a line feed, a carriage return is an ordinary character, and a single blank
/// line between two rows vanishes. A field may be quoted, with a quote inside it written twice.
std::vector<Row> Decode(std::string_view text);

/// For the log: `the dialogue table "Level1/story" (content/level1/story.csv): row 3: a,b,c`, counting from 1. The
/// table is named by its resource name, and its kind is "dialogue table" or "chat table".
std::string Describe(std::string_view kind, std::string_view table, const std::vector<Row>& rows, std::size_t index);
/// The table alone, as above.
std::string Describe(std::string_view kind, std::string_view table);

}  // namespace tavi::CSV
