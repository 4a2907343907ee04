/*
 * Feeds words to the playtest's flags and compares either the command that would repeat the run or
 * the refusal. The request filled by the parser goes straight into CommandOf(), so a flag lost on
 * either side shows up in the text.
 */
#include "playtest/command_line.h"

#include <gmock/gmock.h>

#include <CLI/CLI.hpp>
#include <algorithm>

namespace tavi::playtest {
namespace {

/// What the program would make of the words after its name: the command that repeats the run, or CLI's refusal.
std::string Outcome(std::vector<std::string> arguments) {
  CLI::App commandLine;
  Request request;
  AddFlags(commandLine, request);
  // CLI11 consumes a vector from its end.
  std::ranges::reverse(arguments);
  try {
    commandLine.parse(arguments);
  } catch (const CLI::ParseError& refusal) {
    return "refused: " + std::string(refusal.what());
  }
  return CommandOf(request, "playtest");
}

TEST(CommandLine, RepeatsTheWholeRunAndRefusesWhatItCannotMean) {
  // The command has its own order of flags, so --mash before --seed comes out after it, and the
  // seed is written even when it was not given. Words with a space or a quote are quoted for a
  // shell: it's.txt becomes 'it'\''s.txt'. The largest seed is 2^64 - 1; one more, or -1, must be
  // refused and not wrap round to another seed.
  const struct {
    std::vector<std::string> arguments;
    std::string outcome;
  } cases[] = {
      {{}, "playtest --seed 1"},
      {{"--scene", "Level1", "--mash", "--seed", "7", "--draw", "--every", "3", "--rounds", "2", "--shots", "/tmp/a b"},
       "playtest --scene Level1 --seed 7 --mash --draw --every 3 --rounds 2 --shots '/tmp/a b'"},
      {{"--popup", "MakeGrindPopup", "--ads", "--window", "--trace", "it's.txt", "--stats"},
       "playtest --popup MakeGrindPopup --seed 1 --ads --window --trace 'it'\\''s.txt' --stats"},
      {{"--seed", "18446744073709551615"}, "playtest --seed 18446744073709551615"},
      {{"--scene", ""}, "refused: --scene: it is empty"},
      {{"--popup", ""}, "refused: --popup: it is empty"},
      {{"--seed", "18446744073709551616"}, "refused: --seed: a seed is a whole number from 0 to 18446744073709551615"},
      {{"--seed", "-1"}, "refused: --seed: a seed is a whole number from 0 to 18446744073709551615"},
      {{"--scene", "Level1", "--rounds", "0"}, "refused: --rounds: it must be a whole number from 1"},
      {{"--every", "0"}, "refused: --every: it must be a whole number from 1"},
      {{"--trace", ""}, "refused: --trace: it is empty"},
      {{"--scene", "Level2", "--dawdle", "12"}, "playtest --scene Level2 --seed 1 --dawdle 12"},
      {{"--dawdle", "-1"}, "refused: --dawdle: it must be a number of seconds from 0 to 60"},
  };
  for (const auto& [arguments, outcome] : cases) {
    EXPECT_EQ(Outcome(arguments), outcome) << testing::PrintToString(arguments);
  }
}

}  // namespace
}  // namespace tavi::playtest
