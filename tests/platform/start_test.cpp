/*
 * Checks what may stop the game from starting and what may not. Bad arguments, an unknown scene or
 * a missing template refuse the start with a complaint, while an unwritable data folder is logged
 * and the game goes on.
 */
#include "app/start.h"

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>

#include "engine/assets/assets.h"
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
  // CLI11 takes arguments from the back of the vector, so they go in reversed.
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
  // A plain file in the folder's place makes preparing the folder fail. StartIn() asserts that the
  // start still succeeds, so the complaint has to come without a refusal.
  ASSERT_TRUE(storage.Write(storage.DataFolder(), "a file in the folder's place"));
  StartIn("HomePage");
  EXPECT_TRUE(Logged("the data folder " + storage.DataFolder() + " cannot be written"));
}

TEST_F(StartTest, OnlyAStartingSceneAndWhatTheFrameNeedsLetTheGameStart) {
  DefineScene("Yard", "children: []");
  EXPECT_TRUE(OpenFirstScene("Yard"));

  const struct {
    std::string scene, missingTemplate, complaint;
  } cases[] = {
      {"LoadingPage", "", "there is no scene \"LoadingPage\" to start in; there are HomePage, Launch, "},
      {"", "", "there is no scene \"\" to start in"},
      {"Yard", "Loading", "the game cannot start: content/pages/Loading.template.yaml: its baked copy is missing"},
  };
  for (const auto& [scene, missingTemplate, complaint] : cases) {
    // Just the baked file's name changes; the entry keeps its source, which the complaint quotes.
    // The damage is not undone, so this case stands last. Yard opened before it, which leaves the
    // template as the cause of the refusal.
    if (!missingTemplate.empty()) Assets::EditIndex().templates[missingTemplate].file = "no-such-file";
    EXPECT_FALSE(OpenFirstScene(scene)) << scene;
    EXPECT_TRUE(Logged(complaint)) << scene;
    Logged("");
  }
}

}  // namespace
}  // namespace tavi
