/*
 * Sends each message through one replaceable sink, after turning whatever would not print as
 * itself into escapes. Info, Warning and Error all go through Pass, so a sink gets only escaped
 * text.
 */
#include "engine/core/log.h"

#include <fmt/core.h>

#include <string>
#include <utility>

namespace tavi::Log {
namespace {

Sink& CurrentSink() {
  // Made on first use, so logging works even while other globals are being set up.
  static Sink sink = Console(Level::Warning);
  return sink;
}

/// The length of the well-formed UTF-8 character of a printable code point at the start of `text`, or 0.
std::size_t PrintableLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // Needs a non-empty text, which the loop in Printable ensures.
  const unsigned char lead = byte(0);
  if (lead < 0x80) return lead >= ' ' && lead != 0x7f ? 1 : 0;
  // Bytes 0x80 to 0xc1 cannot start a character: they are continuations, or leads of overlong
  // forms.
  const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 ? 2 : 0;
  if (length == 0 || lead > 0xf4 || text.size() < length) return 0;
  // The shift leaves just the lead's payload bits: for c3 a9 it keeps 3, and the loop makes that
  // 0xe9.
  char32_t point = lead & (0x7f >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xc0) != 0x80) return 0;
    point = point << 6 | (byte(i) & 0x3f);
  }
  // The least code point that needs each length, so the overlong e0 80 80 is refused. Surrogates
  // are refused below too.
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool wellFormed = point >= kLeast[length] && point <= 0x10ffff && (point < 0xd800 || point > 0xdfff);
  return wellFormed && (point < 0x80 || point > 0x9f) ? length : 0;
}

/// A message may quote what a file holds, so whatever would not print as itself is shown as an escape.
std::string Printable(std::string_view message) {
  std::string line;
  line.reserve(message.size());
  while (!message.empty()) {
    if (const std::size_t length = PrintableLength(message)) {
      line.append(message.substr(0, length));
      message.remove_prefix(length);
      continue;
    }
    switch (const char letter = message.front()) {
      case '\n':
        line += "\\n";
        break;
      case '\r':
        line += "\\r";
        break;
      case '\t':
        line += "\\t";
        break;
      default:
        line += fmt::format("\\x{:02x}", static_cast<unsigned char>(letter));
    }
    // Drops one byte only, so a good character right after a damaged one is still found. The C1
    // control c2 85 comes out as \xc2\x85.
    message.remove_prefix(1);
  }
  return line;
}

// The view points into a temporary string, so a sink that keeps the message must copy it.
void Pass(Level level, std::string_view message) { CurrentSink()(level, Printable(message)); }

}  // namespace

void Info(std::string_view message) { Pass(Level::Info, message); }
void Warning(std::string_view message) { Pass(Level::Warning, message); }
void Error(std::string_view message) { Pass(Level::Error, message); }

Sink Console(Level least) {
  return [least](Level level, std::string_view message) {
    if (level < least) return;
    const char* label = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    fmt::print(stderr, "{}{}\n", label, message);
  };
}

Sink SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

}  // namespace tavi::Log
