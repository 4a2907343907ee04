/*
 * Defines the flags, checks their values, and spells a request back as a command that repeats it.
 * AddFlags binds the options to fields of the request, which must therefore outlive the parsing.
 * The way back is a chain: CommandOf extends FlagsOf, which builds on WantedEntry and so on
 * Spelled. A new flag that changes how a run goes has to be added to both AddFlags and FlagsOf.
 */
#include "playtest/command_line.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <utility>

namespace tavi::playtest {
namespace {

// A validator accepts by returning an empty string, and otherwise returns the complaint. Empty
// names must be refused, as WantedEntry and CommandOf take an empty string to mean that the flag
// was not given.
const CLI::Validator kNotEmpty([](const std::string& text) { return text.empty() ? "it is empty" : ""; }, "");

/// CLI would take -1 or 2^64 + 1 for a seed, and wrap it round.
const CLI::Validator kSeed(
    [](const std::string& text) {
      std::uint64_t seed = 0;
      // For an unsigned type from_chars takes no minus sign, and it reports overflow as an error,
      // so -1 and 2^64 + 1 both fail. It stops at the first character it cannot use, so "12x" is
      // caught by comparing `end`.
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
      const bool whole = !text.empty() && error == std::errc() && end == text.data() + text.size();
      return whole ? "" : fmt::format("a seed is a whole number from 0 to {}", UINT64_MAX);
    },
    "");

/// CLI's own check names a range up to the largest double.
const CLI::Validator kOneOrMore(
    [](const std::string& text) {
      int count = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
      const bool whole = !text.empty() && error == std::errc() && end == text.data() + text.size();
      return whole && count >= 1 ? "" : "it must be a whole number from 1";
    },
    "");

/// CLI's own range check prints its bounds with six decimals.
const CLI::Validator kDawdle(
    [](const std::string& text) {
      float seconds = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
      const bool whole = !text.empty() && error == std::errc() && end == text.data() + text.size();
      // from_chars also reads "nan" and "inf". NaN fails both comparisons and infinity fails the
      // upper one, so neither gets through.
      return whole && seconds >= 0 && seconds <= 60 ? "" : "it must be a number of seconds from 0 to 60";
    },
    "");

/// Quoted as a shell would need it.
std::string Quoted(const std::string& text) {
  // Empty text has to be quoted too, or the shell would drop the argument.
  if (!text.empty() &&
      text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._-+=:,") ==
          std::string::npos) {
    return text;
  }
  std::string quoted = "'";
  // Nothing can be escaped inside single quotes, so the string is closed, an escaped quote is
  // added and a new string is opened: it's becomes 'it'\''s'.
  for (const char letter : text) quoted += letter == '\'' ? std::string("'\\''") : std::string(1, letter);
  return quoted + "'";
}

}  // namespace

void AddFlags(CLI::App& commandLine, Request& request) {
  Options& options = request.options;
  auto* scene = commandLine.add_option("--scene", request.scene, "Play one scene to its end")
                    ->type_name("NAME")
                    ->check(kNotEmpty);
  commandLine.add_option("--popup", request.popup, "Play one mini-game or dialog")
      ->type_name("NAME")
      ->check(kNotEmpty)
      ->excludes(scene);
  commandLine.add_flag("--list", request.list, "Print every scene and popup");
  commandLine.add_option("--seed", options.seed, "The same seed gives the same run")->type_name("N")->check(kSeed);
  commandLine.add_flag("--mash", options.mash, "Let a toddler join in");
  commandLine.add_flag("--ads", options.ads, "Switch the stand-in ad networks on");
  commandLine.add_option("--shots", options.shotsFolder, "Save screenshots and contact sheets")
      ->type_name("DIR")
      ->check(kNotEmpty);
  commandLine.add_option("--trace", options.traceFile, "Write down what happens, and when")
      ->type_name("FILE")
      ->check(kNotEmpty);
  commandLine.add_flag("--stats", options.stats, "Print what the run cost");
  commandLine.add_flag("--draw", options.draw, "Draw every step");
  commandLine.add_flag("--window", options.window, "Show every step in the game's window, with sound");
  commandLine.add_option("--every", options.drawEvery, "Draw only every Nth step")->type_name("N")->check(kOneOrMore);
  commandLine.add_option("--dawdle", options.dawdle, "Wait this many game seconds after each gesture")
      ->type_name("S")
      ->check(kDawdle);
  commandLine.add_option("--rounds", request.rounds, "Play a level this often")
      ->type_name("N")
      ->check(kOneOrMore)
      ->needs(scene);
}

std::string Spelled(const Entry& entry) {
  return (entry.kind == Entry::Kind::Scene ? "scene " : "popup ") + entry.name;
}

std::string WantedEntry(const Request& request) {
  if (!request.scene.empty()) return Spelled({Entry::Kind::Scene, request.scene});
  return request.popup.empty() ? "" : Spelled({Entry::Kind::Popup, request.popup});
}

std::string FlagsOf(const Request& request) {
  const std::string entry = WantedEntry(request);
  const Options& options = request.options;
  // Two dashes before "scene Level1" make it a flag, as in "--scene Level1 --seed 7". The words in
  // Spelled must therefore match the flag names in AddFlags.
  std::string flags = fmt::format("{}--seed {}", entry.empty() ? "" : "--" + entry + " ", options.seed);
  // The first pair spells out the type that the others take on.
  for (const auto& [on, flag] : {std::pair{options.mash, "--mash"},
                                 {options.ads, "--ads"},
                                 {options.draw, "--draw"},
                                 {options.window, "--window"}}) {
    if (on) flags += fmt::format(" {}", flag);
  }
  // From here on, values that ask for nothing special are left out to keep the line short.
  if (options.drawEvery != 1) flags += fmt::format(" --every {}", options.drawEvery);
  if (options.dawdle != 0) flags += fmt::format(" --dawdle {}", options.dawdle);
  if (request.rounds != 1) flags += fmt::format(" --rounds {}", request.rounds);
  return flags;
}

std::string CommandOf(const Request& request, const std::string& program) {
  const Options& options = request.options;
  std::string command = fmt::format("{} {}", Quoted(program), FlagsOf(request));
  // These flags say what to save or print, not how the run goes, so FlagsOf leaves them out.
  if (!options.shotsFolder.empty()) command += " --shots " + Quoted(options.shotsFolder);
  if (!options.traceFile.empty()) command += " --trace " + Quoted(options.traceFile);
  if (options.stats) command += " --stats";
  return command;
}

}  // namespace tavi::playtest
