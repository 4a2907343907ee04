// The coloured lights: the lantern goes from lamp to lamp.

#include <gmock/gmock.h>

#include <algorithm>

#include "level3/lights/make_color_light_popup.h"
#include "support/hand_follower.h"
#include "tools/drag/collision_trigger_tool.h"

namespace tavi::Level3 {
namespace {

class LightsTest : public HandFollower<MakeColorLightPopup> {
 protected:
  LightsTest() : HandFollower("MakeColorLightPopup") {}
};

TEST_F(LightsTest, AfterEachLampTheHandShowsTheLanternTheWayToADarkOne) {
  const Ref<CollisionTriggerTool> light = game->Tool("lightTool");
  for (std::size_t dark = 6; dark > 0; --dark) {
    // The hand that comes back, followed, lights one more.
    ASSERT_TRUE(RunUntil([&] { return game->handTip->IsActive(); }, 3)) << dark << " dark";
    CarryAsShown();
    ASSERT_TRUE(RunUntil([&] { return light->LiveTargets().size() == dark - 1; }, 3)) << dark << " dark";
  }
  EXPECT_TRUE(RunUntil([&] { return std::ranges::count(SoundsPlayed(), "Vo/63-1") > 0; }, 6))
      << "the whole reef shines";
}

}  // namespace
}  // namespace tavi::Level3
