/*
 * Mounts manifests and loads rigs from bytes that have been cut short or altered at every
 * position, and expects each copy to be refused with a log entry that names the culprit. The same
 * source of damaged copies serves both formats. An intact rig and a missing file complete the
 * picture, so that damage, absence and success stay distinct.
 */
#include "engine/assets/assets.h"
#include "engine/assets/rig_data.h"
#include "support/game_test.h"

namespace tavi {
namespace {

/// The bytes with each one changed in turn, and cut short at each place.
std::vector<std::string> Damaged(const std::string& bytes) {
  std::vector<std::string> copies;
  for (std::size_t place = 0; place < bytes.size(); ++place) {
    copies.push_back(bytes.substr(0, place));
    // One flipped bit is enough to change the byte for certain, whatever it was: 0x61 becomes
    // 0x21. So n bytes give 2n copies, the first of them empty.
    copies.emplace_back(bytes)[place] ^= 0x40;
  }
  return copies;
}

using Damage = GameTest;

TEST_F(Damage, ToTheManifestIsAnErrorThatNamesIt) {
  const Manifest manifest{.images = {{"wall", {"wall.png", {768, 1152}}}}, .sounds = {{"pop", {"pop.ogg", 0.5f}}}};
  for (const std::string& bytes : Damaged(manifest.Encode())) {
    ASSERT_FALSE(Assets::Mount([bytes](const std::string&) { return bytes; }));
    ASSERT_TRUE(Logged(Manifest::kFileName));
  }
}

TEST_F(Damage, ToARigFailsItsTemplate) {
  const RigData rig{.parts = {{.name = "lid"}}, .clips = {{.name = "boil", .length = 1, .loop = true}}};
  Assets::EditIndex().rigs["kettle"] = {"kettle.rig"};
  for (const std::string& bytes : Damaged(rig.Encode())) {
    Assets::AddFile("kettle.rig", bytes);
    ASSERT_FALSE(Make("skeleton: [kettle, boil]"));
    ASSERT_TRUE(Logged("Test.yaml:1: the rig \"kettle\" is damaged"));
  }
  // The same template must build once the bytes are whole, which shows that the failures above
  // came from the damage and not from the template.
  Assets::AddFile("kettle.rig", rig.Encode());
  EXPECT_TRUE(Make("skeleton: [kettle, boil]"));

  Assets::EditIndex().rigs["kettle"] = {"gone.rig"};
  ASSERT_FALSE(Make("skeleton: [kettle, boil]"));
  EXPECT_TRUE(Logged("its baked file gone.rig is missing"));
  EXPECT_TRUE(Logged("Test.yaml:1: the rig \"kettle\" is missing"));
  EXPECT_FALSE(Logged("is damaged")) << "a file that is not there is not damaged too";
}

}  // namespace
}  // namespace tavi
