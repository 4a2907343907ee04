#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>

#include "playtest/playthrough.h"

namespace tavi::playtest {
namespace {

struct Request {
  Options options;
  std::string scene, popup;
  bool list = false;
  int rounds = 1;
};

void AddFlags(CLI::App& commandLine, Request& request) {
  Options& options = request.options;
  auto* scene = commandLine.add_option("--scene", request.scene, "Play one scene to its end")->type_name("NAME");
  commandLine.add_option("--popup", request.popup, "Play one mini-game or dialog")->type_name("NAME")->excludes(scene);
  commandLine.add_flag("--list", request.list, "Print every scene and popup");
  commandLine.add_option("--seed", options.seed, "The same seed gives the same run")->type_name("N");
  commandLine.add_flag("--mash", options.mash, "Let a toddler join in");
  commandLine.add_flag("--ads", options.ads, "Switch the stand-in ad networks on");
  commandLine.add_option("--shots", options.shotsFolder, "Save screenshots and contact sheets")->type_name("DIR");
  commandLine.add_option("--trace", options.traceFile, "Write down what happens, and when")->type_name("FILE");
  commandLine.add_flag("--stats", options.stats, "Print what the run cost");
  commandLine.add_flag("--draw", options.draw, "Draw every step");
  commandLine.add_flag("--window", options.window, "Show every step in the game's window, with sound");
  commandLine.add_option("--every", options.drawEvery, "Draw only every Nth step")
      ->type_name("N")
      ->check(CLI::PositiveNumber);
  commandLine.add_option("--rounds", request.rounds, "Play a level this often")->type_name("N")->needs(scene);
}

std::vector<Entry> Catalog() {
  HeadlessPlatform platform;
  Engine engine(platform);
  if (!engine.MountAssets()) throw std::runtime_error("the assets are not baked");
  return ReadCatalog();
}

std::string Spelled(const Entry& entry) {
  return (entry.kind == Entry::Kind::Scene ? "scene " : "popup ") + entry.name;
}

/// "scene Level1", or nothing for the whole game.
std::string WantedEntry(const Request& request) {
  if (!request.scene.empty()) return Spelled({Entry::Kind::Scene, request.scene});
  return request.popup.empty() ? "" : Spelled({Entry::Kind::Popup, request.popup});
}

std::unique_ptr<Goal> GoalOf(const std::string& wanted) {
  if (wanted.empty()) return Goal::WholeGame();
  const std::vector<Entry> entries = Catalog();
  const auto entry = std::ranges::find(entries, wanted, Spelled);
  if (entry == entries.end()) throw std::runtime_error("there is no " + wanted + "; see --list");
  return Goal::Of(*entry);
}

/// The flags that decide how a run goes.
std::string FlagsOf(const Request& request) {
  const std::string entry = WantedEntry(request);
  return fmt::format("{}--seed {}{}{}", entry.empty() ? "" : "--" + entry + " ", request.options.seed,
                     request.options.mash ? " --mash" : "", request.options.ads ? " --ads" : "");
}

/// Among the other shots, or else beside the program.
std::filesystem::path FailurePicture(const Request& request) {
  std::string name = "failure " + FlagsOf(request);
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
    fmt::print(stderr, "To repeat it: {} {}\n", program, FlagsOf(request));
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
  CLI11_PARSE(commandLine, argc, argv);

  if (!request.list) return Play(request, argv[0]) ? EXIT_SUCCESS : EXIT_FAILURE;
  for (const Entry& entry : Catalog()) fmt::print("{}\n", Spelled(entry));
  return EXIT_SUCCESS;
} catch (const std::exception& fault) {
  fmt::print(stderr, "playtest: {}\n", fault.what());
  return EXIT_FAILURE;
}
