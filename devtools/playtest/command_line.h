#pragma once

#include <string>

#include "playtest/catalog.h"
#include "playtest/playthrough.h"

namespace CLI {
class App;
}

namespace tavi::playtest {

/// What the command line asks for.
struct Request {
  Options options;
  std::string scene, popup;
  bool list = false;
  int rounds = 1;
};

/// Adds the flags that fill the request when the command line is parsed. Each refuses what it cannot mean.
void AddFlags(CLI::App& commandLine, Request& request);

/// "scene Level1".
std::string Spelled(const Entry& entry);
/// "scene Level1", or nothing for the whole game.
std::string WantedEntry(const Request& request);
/// The flags that decide how a run goes, with the seed that was drawn.
std::string FlagsOf(const Request& request);
/// The whole command that repeats the run, for a shell.
std::string CommandOf(const Request& request, const std::string& program);

}  // namespace tavi::playtest
