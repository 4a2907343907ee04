#include "engine/core/log.h"

#include <fmt/core.h>

#include <utility>

namespace tavi::Log {
namespace {

Sink& CurrentSink() {
  static Sink sink = Console(Level::Warning);
  return sink;
}

}  // namespace

void Info(std::string_view message) { CurrentSink()(Level::Info, message); }
void Warning(std::string_view message) { CurrentSink()(Level::Warning, message); }
void Error(std::string_view message) { CurrentSink()(Level::Error, message); }

Sink Console(Level least) {
  return [least](Level level, std::string_view message) {
    if (level < least) return;
    const char* label = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    fmt::print(stderr, "{}{}\n", label, message);
  };
}

Sink SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

}  // namespace tavi::Log
