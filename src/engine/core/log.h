#pragma once

#include <functional>
#include <string_view>

/// The development log. A warning or an error always means that something is wrong: tests and the automatic player
/// fail on them.
namespace tavi::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

/// Prints messages of level `least` and above to standard error. At first the log goes to Console(Level::Warning).
Sink Console(Level least);
/// Returns the sink that it replaces.
Sink SetSink(Sink sink);

}  // namespace tavi::Log
