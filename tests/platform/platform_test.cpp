/*
 * Checks the parts between the game and the machine: fitting the picture into a window, turning
 * frame times into steps, writing files and starting programs. The disk tests work on real files
 * in a temporary folder and judge by what is left there.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/host/letterbox.h"
#include "platform/disk_storage.h"
#include "platform/folders.h"
#include "platform/programs.h"
#include "platform/step_pacer.h"
#include "support/game_test.h"

namespace tavi {
namespace {

namespace fs = std::filesystem;

TEST(Letterbox, CentresThePictureAndMapsPointsBack) {
  const Letterbox laptop = Letterbox::Fit({1366, 768}, 0);
  // The height sets the scale: 768 pixels high gives 512 wide, centred at (1366 - 512) / 2 = 427.
  // Screen points are 768 by 1152, so the right edge maps to (939 - 427) * 1.5 = 768.
  EXPECT_EQ(laptop.picture, (Rect{427, 0, 512, 768}));
  EXPECT_TRUE(Near(laptop.ToScreenPoint({939, 384}), {768, 576}));

  const Letterbox tablet = Letterbox::Fit({1536, 2600}, 100);
  // Here a point is 1536 / 768 = 2 pixels. Banner and picture take 200 + 2304 of the 2600 pixels,
  // and half of the spare 96 goes above them. The banner's top is thus (48 - 248) / 2 = -100 in
  // screen points.
  EXPECT_EQ(tablet.banner, (Rect{0, 48, 1536, 200}));
  EXPECT_EQ(tablet.picture, (Rect{0, 248, 1536, 2304}));
  EXPECT_TRUE(Near(tablet.ToScreenPoint({0, 48}), {0, -100}));
}

TEST(StepPacer, KeepsSixtyStepsASecondOnAnyDisplay) {
  for (const int rate : {12, 30, 50, 60, 75, 144, 1000}) {
    StepPacer pacer;
    int steps = 0;
    // Ten seconds of frames must give 600 steps. At 12 Hz that is five steps a frame, so
    // kMostStepsAtOnce cannot be below 5; at 1000 Hz most frames give none.
    for (int frame = 0; frame < 10 * rate; ++frame) steps += pacer.StepsDue(1.0 / rate);
    EXPECT_NEAR(steps, 600, 1) << rate << " Hz";
  }
}

TEST(StepPacer, IgnoresJitterAndForgivesAStall) {
  StepPacer pacer;
  for (int frame = 0; frame < 100; ++frame) ASSERT_EQ(pacer.StepsDue(1.0 / 60 + (frame % 2 ? 0.002 : -0.002)), 1);
  // Thirty seconds would owe 1800 steps. The surplus is dropped, not carried over, or the next
  // frame would give more than one.
  EXPECT_EQ(pacer.StepsDue(30), StepPacer::kMostStepsAtOnce);
  EXPECT_EQ(pacer.StepsDue(1.0 / 60), 1);
}

TEST(DiskStorage, ReplacesAFileWholeAndLeavesNoDraft) {
  const TemporaryFolder folder;
  DiskStorage storage("", folder.Path());
  const std::string album = folder.Path() + "/album", photo = album + "/photo";
  ASSERT_TRUE(storage.Write(photo, "old"));
  // The hard link holds on to the old file itself. Writing in place would change what it reads;
  // putting a new file under the name does not.
  fs::create_hard_link(photo, album + "/opened-before");
  ASSERT_TRUE(storage.Write(photo, "new"));
  EXPECT_EQ(storage.Read(photo), "new");
  EXPECT_EQ(storage.Read(album + "/opened-before"), "old");

  EXPECT_FALSE(storage.Write(album, "over a folder"));
  EXPECT_FALSE(storage.Read(album));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST(DiskStorage, PreparingTheDataFolderClearsOnlyTheDraftsOfGoneWriters) {
  const TemporaryFolder folder;
  const std::string data = folder.Path() + "/data";
  DiskStorage storage("", data);
  ASSERT_EQ(storage.PrepareDataFolder(), std::nullopt);
  // The number in a draft's name is its writer's process id. The parent process is still running,
  // so its draft must stay; the names without a number are ordinary files.
  const std::string gone = "settings.txt.2147483000.new", alive = fmt::format("settings.txt.{}.new", getppid());
  for (const std::string& name : std::vector<std::string>{gone, alive, "settings.txt", "notes.new", "a.b.new"}) {
    ASSERT_TRUE(storage.Write(data + "/" + name, "x"));
  }
  ASSERT_EQ(storage.PrepareDataFolder(), std::nullopt);
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(data)) left.push_back(entry.path().filename());
  EXPECT_THAT(left, testing::UnorderedElementsAre(alive, "settings.txt", "notes.new", "a.b.new"));
}

TEST(DiskStorage, SaysWhyTheDataFolderCannotBeWritten) {
  const TemporaryFolder folder;
  ASSERT_TRUE(DiskStorage("", "").Write(folder.Path() + "/file", "a file"));
  for (const std::string& data : {folder.Path() + "/file", folder.Path() + "/file/under"}) {
    EXPECT_NE(DiskStorage("", data).PrepareDataFolder(), std::nullopt) << data;
  }
}

TEST(SpawnProgram, PassesArgumentsUntouchedByAShell) {
  const TemporaryFolder folder;
  const std::string file = folder.Path() + "/a b; $HOME";
  ASSERT_TRUE(SpawnProgram({"touch", file}));
  // The program runs on its own after SpawnProgram returns, so the file gets up to 1000 * 10 ms =
  // 10 seconds to appear.
  for (int i = 0; i < 1000 && !fs::exists(file); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(fs::exists(file));
  EXPECT_FALSE(SpawnProgram({"no-such-program-anywhere"}));
}

}  // namespace
}  // namespace tavi
