/*
 * Plays the game from the command line and turns the outcome into an exit status. The flags fill a
 * Request; then either the catalog is printed, or the wanted entry becomes the goal of a
 * Playthrough. A Failure is caught and reported while the run still stands, and other standard
 * exceptions end in main with a single message.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>

#include "playtest/command_line.h"
#include "playtest/playthrough.h"

namespace tavi::playtest {
namespace {

// The engine lives only for this call, so it is gone before a Playthrough launches its own.
std::vector<Entry> Catalog() {
  HeadlessPlatform platform;
  Engine engine(platform);
  if (!engine.MountAssets()) throw std::runtime_error("the assets are not baked");
  return ReadCatalog();
}

std::unique_ptr<Goal> GoalOf(const std::string& wanted) {
  if (wanted.empty()) return Goal::WholeGame();
  const std::vector<Entry> entries = Catalog();
  const auto entry = std::ranges::find(entries, wanted, Spelled);
  if (entry == entries.end()) throw std::runtime_error("there is no " + wanted + "; see --list");
  return Goal::Of(*entry);
}

/// Among the other shots, or else beside the program.
std::filesystem::path FailurePicture(const Request& request) {
  std::string name = "failure " + FlagsOf(request);
  // The dashes must go before the spaces turn into dashes: "failure --a --b 7" becomes
  // "failure-a-b-7".
  std::erase(name, '-');
  std::ranges::replace(name, ' ', '-');
  const std::filesystem::path shots = request.options.shotsFolder;
  return (shots.empty() ? std::filesystem::canonical("/proc/self/exe").parent_path() : shots) / (name + ".png");
}

bool Play(const Request& request, const char* program) {
  std::unique_ptr<Goal> goal = GoalOf(WantedEntry(request));
  goal->rounds = request.rounds;
  Playthrough run(std::move(goal), request.options);
  bool passed = true;
  try {
    run.Play();
  } catch (const Failure& failure) {
    passed = false;
    fmt::print(stderr, "FAILED at {:.2f} s: {}\nThe last gestures:\n", run.Now(), failure.what());
    for (const std::string& gesture : run.LastGestures()) fmt::print(stderr, "{}\n", gesture);
    fmt::print(stderr, "To repeat it: {}\n", CommandOf(request, program));
    // A Failure leaves the launch in place, so the screen it happened on can still be captured.
    if (run.SaveScreen(FailurePicture(request))) {
      fmt::print(stderr, "The screen: {}\n", FailurePicture(request).string());
    }
  }
  if (request.options.stats) fmt::print("{}", run.Measurements().Report());
  return passed;
}

}  // namespace
}  // namespace tavi::playtest

int main(int argc, char** argv) try {
  using namespace tavi::playtest;
  Request request;
  CLI::App commandLine("Plays Tavi and the Tide Mirror as a child would, and tells where one would be stuck.",
                       "playtest");
  AddFlags(commandLine, request);
  // On a bad flag or a call for help this macro returns from main with CLI11's own exit code.
  CLI11_PARSE(commandLine, argc, argv);

  if (!request.list) return Play(request, argv[0]) ? EXIT_SUCCESS : EXIT_FAILURE;
  for (const Entry& entry : Catalog()) fmt::print("{}\n", Spelled(entry));
  return EXIT_SUCCESS;
} catch (const std::exception& fault) {
  fmt::print(stderr, "playtest: {}\n", fault.what());
  return EXIT_FAILURE;
}
