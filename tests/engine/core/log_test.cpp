/*
 * Sends a table of messages through the log and compares what the sink receives with the line
 * expected. Printable text in well-formed UTF-8 passes as it is, while control characters and
 * malformed bytes turn into backslash escapes, byte by byte.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavi {
namespace {

TEST(Log, WhatWouldNotPrintAsItselfReachesTheSinkEscaped) {
  // In the C1 case c2 85 is well-formed UTF-8 but a control character, so both bytes are escaped.
  // A backslash in the message is not doubled, so the escaping cannot be reversed.
  const struct {
    std::string message, line;
  } cases[] = {
      {"plain, with \\ and \"quotes\"", "plain, with \\ and \"quotes\""},
      {"Tavi\xe2\x80\x99s mirror \xe6\x96\xb9\xe5\x90\x91 \xf0\x9f\x90\x9a",
       "Tavi\xe2\x80\x99s mirror \xe6\x96\xb9\xe5\x90\x91 \xf0\x9f\x90\x9a"},
      {"row 3: a\x01,b\x7f\tc\r\nforged: line", "row 3: a\\x01,b\\x7f\\tc\\r\\nforged: line"},
      {std::string("nul\0here", 8), "nul\\x00here"},
      {"\x1b[31mred", "\\x1b[31mred"},
      {"lone \xff and \x80, cut \xe6\x96", "lone \\xff and \\x80, cut \\xe6\\x96"},
      {"overlong \xc0\xaf \xe0\x80\xaf, surrogate \xed\xa0\x80, past the last \xf4\x90\x80\x80",
       "overlong \\xc0\\xaf \\xe0\\x80\\xaf, surrogate \\xed\\xa0\\x80, past the last \\xf4\\x90\\x80\\x80"},
      {"C1 \xc2\x85 control", "C1 \\xc2\\x85 control"},
  };
  std::vector<std::string> lines;
  const Log::Sink former = Log::SetSink([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
  for (const auto& [message, line] : cases) Log::Warning(message);
  Log::Info("\x01");
  Log::Error("\x02");
  // The sink refers to the local lines, so the former one must be back before the test returns.
  Log::SetSink(former);
  ASSERT_EQ(lines.size(), std::size(cases) + 2);
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(lines[i], cases[i].line);
  EXPECT_EQ(lines[std::size(cases)], "\\x01");
  EXPECT_EQ(lines.back(), "\\x02");
}

}  // namespace
}  // namespace tavi
