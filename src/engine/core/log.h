#pragma once

#include <functional>
#include <string_view>

/// The development log. A warning or an error always means that something is wrong: tests and the automatic player
/// fail on them. A message is one line, and may quote what a file holds: a control character, a byte that is not
/// well-formed UTF-8 and a C1 control reach the sink escaped, as \n, \r, \t or \xNN.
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
