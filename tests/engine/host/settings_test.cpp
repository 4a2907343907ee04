#include "engine/host/settings.h"

#include <filesystem>

#include "engine/host/platform.h"
#include "engine/host/storage.h"
#include "support/game_test.h"

namespace tavi {
namespace {

class SettingsTest : public GameTest {
 protected:
  Storage& storage_ = Platform::Current().GetStorage();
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
  const std::string damaged = "level=4\nhuge=99999999999\n\x01\xff\naudio=1x\n=3\ncount=2\r\n";
  ASSERT_TRUE(storage_.Write(path_, damaged));
  EXPECT_EQ(Settings::GetInt("level"), 4);
  EXPECT_TRUE(Logged("is damaged"));
  EXPECT_EQ(storage_.Read(path_ + ".damaged"), damaged);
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
  EXPECT_EQ(Settings::GetInt("CurrentLv", 1), 6);
  EXPECT_EQ(Settings::GetInt("UnlockMapLevel", 1), 6);
  Settings::Save();
  EXPECT_EQ(storage_.Read(path_), "CurrentLv=6\nUnlockMapLevel=6\n");
}

TEST_F(SettingsTest, AnUnwritableFolderWarnsOnceAndTheValuesHold) {
  std::filesystem::remove(storage_.DataFolder());
  ASSERT_TRUE(storage_.Write(storage_.DataFolder(), "a file in the folder's place"));
  Settings::SetInt("level", 2);
  Settings::Save();
  EXPECT_TRUE(Logged("cannot write"));
  Settings::Save();
  EXPECT_EQ(Settings::GetInt("level"), 2);
}

}  // namespace
}  // namespace tavi
