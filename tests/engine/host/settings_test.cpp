/*
 * Puts settings files in place by hand, then looks at the values, the file on disk, the log and
 * the list of troubles. Settings reads its file at the first use, so a test has to write the file
 * before that or call Restart after it. Changed values live in memory until Save writes them.
 */
#include "engine/host/settings.h"

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/host/platform.h"
#include "engine/host/storage.h"
#include "support/game_test.h"

namespace tavi {
namespace {

class SettingsTest : public GameTest {
 protected:
  Storage& storage_ = Platform::Current().GetStorage();
  // Built from storage_, so it must be declared after it: members are initialised in the order of
  // their declaration.
  std::string path_ = storage_.DataFolder() + "/" + std::string(Settings::kFileName);
};

TEST_F(SettingsTest, OnlyWhatWasSavedReachesTheNextRun) {
  Settings::SetInt("level", -3);
  Settings::Save();
  Settings::SetInt("unsaved", 1);
  Restart();
  EXPECT_EQ(Settings::GetInt("level", 1), -3);
  EXPECT_EQ(Settings::GetInt("unsaved", 7), 7);
}

TEST_F(SettingsTest, ADamagedFileKeepsItsReadableKeysAndIsSetAsideUnderANewName) {
  // The lines for level and count are readable. The others have a number too large for int, raw
  // bytes, a letter after the number and no key. The carriage return after count=2 does no harm.
  const std::string damaged = "level=4\nhuge=99999999999\n\x01\xff\naudio=1x\n=3\ncount=2\r\n";
  ASSERT_TRUE(storage_.Write(path_, damaged));
  EXPECT_EQ(Settings::GetInt("level"), 4);
  EXPECT_TRUE(Logged("is damaged"));
  EXPECT_EQ(storage_.Read(path_ + ".damaged"), damaged);
  // Reading alone has rewritten the file, without a Save: the readable keys, sorted, with plain
  // line ends.
  EXPECT_EQ(storage_.Read(path_), "count=2\nlevel=4\n");

  ASSERT_TRUE(storage_.Write(path_, "level=5\nbroken\n"));
  Restart();
  EXPECT_EQ(Settings::GetInt("level"), 5);
  EXPECT_TRUE(Logged("set aside as " + path_ + ".damaged.2"));
  EXPECT_EQ(storage_.Read(path_ + ".damaged"), damaged) << "the first copy is kept";
  EXPECT_EQ(storage_.Read(path_ + ".damaged.2"), "level=5\nbroken\n");
}

TEST_F(SettingsTest, AFileThatCannotBeReadIsLeftAloneAndNotSavedOver) {
  std::filesystem::create_directory(path_);  // Unreadable to anyone, even to a program run by root.
  EXPECT_EQ(Settings::GetInt("CurrentLv", 1), 1);
  EXPECT_TRUE(Logged("cannot read " + path_));
  Settings::SetInt("CurrentLv", 2);
  Settings::Save();  // No warning of writing: nothing is tried.
  EXPECT_EQ(Settings::GetInt("CurrentLv"), 2);
  EXPECT_TRUE(std::filesystem::is_directory(path_));
  EXPECT_FALSE(storage_.Exists(path_ + ".damaged"));
}

TEST_F(SettingsTest, ALeadingByteOrderMarkIsSkipped) {
  ASSERT_TRUE(storage_.Write(path_,
                             "\xef\xbb\xbf"
                             "CurrentLv=6\r\nUnlockMapLevel=6\r\n"));
  // If the mark were taken as text it would belong to the first key, and CurrentLv would give its
  // default of 1.
  EXPECT_EQ(Settings::GetInt("CurrentLv", 1), 6);
  EXPECT_EQ(Settings::GetInt("UnlockMapLevel", 1), 6);
  Settings::Save();
  EXPECT_EQ(storage_.Read(path_), "CurrentLv=6\nUnlockMapLevel=6\n");
}

TEST_F(SettingsTest, AnUnwritableFolderWarnsOnceAndTheValuesHold) {
  std::filesystem::remove(storage_.DataFolder());
  // With a plain file where the folder should be, writes to paths under it fail whatever rights
  // the user has.
  ASSERT_TRUE(storage_.Write(storage_.DataFolder(), "a file in the folder's place"));
  Settings::SetInt("level", 2);
  Settings::Save();
  EXPECT_TRUE(Logged("cannot write"));
  Settings::Save();
  EXPECT_EQ(Settings::GetInt("level"), 2);
}

TEST_F(SettingsTest, EachTroubleWithTheFileIsKnownFromTheFirstUseAndOnce) {
  using enum Settings::Trouble;
  const std::string folder = storage_.DataFolder();
  const struct {
    const char* name;
    // ASSERT_TRUE leaves the function it stands in with a plain return, so these must return void,
    // and a failure there does not end the test itself.
    std::function<void()> make;
    std::vector<Settings::Trouble> troubles;
    const char* complaint;
  } cases[] = {
      {"sound", [&] { ASSERT_TRUE(storage_.Write(path_, "level=4\n")); }, {}, ""},
      {"none yet", [] {}, {}, ""},
      {"damaged", [&] { ASSERT_TRUE(storage_.Write(path_, "level=4\nbroken\n")); }, {Damaged}, "is damaged"},
      {"not readable", [&] { std::filesystem::create_directory(path_); }, {Unreadable}, "cannot read"},
      {"not writable",
       [&] {
         std::filesystem::remove_all(folder);
         ASSERT_TRUE(storage_.Write(folder, "a file in the folder's place"));
       },
       {Unwritable},
       "cannot write"},
      // The copy's draft has a folder in its way, so the copy cannot be made: what the file holds must stay.
      {"damaged, and no copy",
       [&] {
         ASSERT_TRUE(storage_.Write(path_, "level=4\nbroken\n"));
         // Has to be the very name of the draft, process number included, or it would block
         // nothing and the copy would succeed.
         std::filesystem::create_directory(fmt::format("{}.damaged.{}.new", path_, getpid()));
       },
       {Unwritable},
       "cannot be set aside"},
  };
  for (const auto& [name, make, troubles, complaint] : cases) {
    SCOPED_TRACE(name);
    // Also removes the plain file that a former case left in the folder's place. Restart comes
    // after make, so that the new run meets the file as this case wants it.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    make();
    Restart();
    EXPECT_EQ(Settings::Troubles(), troubles);
    if (*complaint) EXPECT_TRUE(Logged(complaint));
    Settings::SetInt("level", 5);
    Settings::Save();
    Settings::Save();
    EXPECT_EQ(Settings::Troubles(), troubles) << "each once";
    EXPECT_EQ(Settings::GetInt("level"), 5) << "the run goes on with it";
  }
  // Speaks of the last case in the table, which has to stay last. No copy could be made, so the
  // Saves in the loop must not replace the file that still holds the lines.
  EXPECT_EQ(storage_.Read(path_), "level=4\nbroken\n") << "left as it is";
}

TEST_F(SettingsTest, AFolderThatStopsTakingWritesIsATroubleFromThen) {
  Settings::SetInt("level", 2);
  Settings::Save();
  EXPECT_TRUE(Settings::Troubles().empty());
  // The first Save went well, so the trouble must be noted when a later write fails, not just when
  // the file is read.
  std::filesystem::remove_all(storage_.DataFolder());
  ASSERT_TRUE(storage_.Write(storage_.DataFolder(), "a file in the folder's place"));
  Settings::Save();
  EXPECT_EQ(Settings::Troubles(), std::vector{Settings::Trouble::Unwritable});
  EXPECT_TRUE(Logged("cannot write"));
}

}  // namespace
}  // namespace tavi
