#include "app/start.h"

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>

#include "engine/engine.h"
#include "engine/host/platform.h"
#include "engine/host/storage.h"
#include "support/game_test.h"

namespace tavi {
namespace {

/// Parses the arguments as `tavi` would, and gives CLI's complaint, or "".
std::string Refusal(std::vector<std::string> arguments) {
  CLI::App commandLine;
  StartOptions options;
  options.AddFlags(commandLine);
  std::ranges::reverse(arguments);
  try {
    commandLine.parse(arguments);
  } catch (const CLI::ParseError& refusal) {
    return refusal.what();
  }
  return "";
}

TEST(StartOptions, RefuseAnEmptyDataFolder) {
  EXPECT_EQ(Refusal({"--data-dir", "/tmp/somewhere"}), "");
  EXPECT_NE(Refusal({"--data-dir", ""}), "");
}

using StartTest = GameTest;

TEST_F(StartTest, ADataFolderThatCannotBeWrittenIsSaidAtOnceAndTheGamePlaysOn) {
  Storage& storage = Platform::Current().GetStorage();
  std::filesystem::remove_all(storage.DataFolder());
  ASSERT_TRUE(storage.Write(storage.DataFolder(), "a file in the folder's place"));
  StartIn("HomePage");
  EXPECT_TRUE(Logged("the data folder " + storage.DataFolder() + " cannot be written"));
}

}  // namespace
}  // namespace tavi
