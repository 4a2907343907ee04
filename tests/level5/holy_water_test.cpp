// The holy water, made as the hands show, up to the wand's spell.

#include <gmock/gmock.h>

#include "level5/holywater/make_holy_water_popup.h"
#include "support/hand_follower.h"

namespace tavi::Level5 {
namespace {

class HolyWaterTest : public HandFollower<MakeHolyWaterPopup> {
 protected:
  HolyWaterTest() : HandFollower("MakeHolyWaterPopup") {}

  bool Heard(std::string_view sound) { return std::ranges::count(SoundsPlayed(), sound) > 0; }
};

TEST_F(HolyWaterTest, AFewWavesOfTheWandCastTheSpell) {
  TapAsShown();     // The bag opens,
  CarryAsShown(2);  // the gem goes into the water, and the gold after it.
  ASSERT_TRUE(RunUntil([this] { return Heard("Vo/level5/wave_water"); }, 8));
  RunFor(0.5f);
  WaveOver(game->InBottom("WandTool"), game->InBottom("SpellTarget"), 1.5f);  // What a small child gives it first.
  ASSERT_TRUE(Heard("Sounds/LV5/magic_wand")) << "the wand never reached the water";
  EXPECT_TRUE(RunUntil([this] { return Heard("Tool/wand2"); }, 1)) << "the wand wants more waving than that";
}

}  // namespace
}  // namespace tavi::Level5
