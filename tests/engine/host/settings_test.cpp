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

TEST_F(SettingsTest, ADamagedFileKeepsItsReadableKeysAndIsSetAside) {
  const std::string damaged = "level=4\nhuge=99999999999\n\x01\xff\naudio=1x\n=3\ncount=2\r\n";
  ASSERT_TRUE(storage_.Write(path_, damaged));
  EXPECT_EQ(Settings::GetInt("level"), 4);
  EXPECT_TRUE(Logged("is damaged"));
  EXPECT_EQ(storage_.Read(path_ + ".damaged"), damaged);
  EXPECT_EQ(storage_.Read(path_), "count=2\nlevel=4\n");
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
