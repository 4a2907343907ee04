// A child holds a tool by its picture, and the tool finds its targets from where it is held: the two must be one place.

#include <gmock/gmock.h>

#include <string>

#include "engine/ui/graphic.h"
#include "frame/popups/base_pop_up.h"
#include "levelframe/minigame/mini_game.h"
#include "support/game_test.h"
#include "tools/drag/collision_trigger_tool.h"
#include "tools/drag/draggable.h"

namespace tavi::Level2 {
namespace {

class ToolsTest : public GameTest, public testing::WithParamInterface<const char*> {
 protected:
  ToolsTest() { Make("{name: Canvas, tag: Canvas, Canvas: {}}"); }
};

TEST_P(ToolsTest, AreHeldWhereTheyAreDrawn) {
  const Ref<MiniGame> game = BasePopUp::Show<MiniGame>(GetParam());
  RunFor(3);  // It opens, and its row comes in.
  int tools = 0;
  for (const Ref<CollisionTriggerTool> tool : game->node()->AllInChildren<CollisionTriggerTool>(Search::All)) {
    const Ref<Node> node = tool->node();
    for (Ref<Node> up = node; up; up = up->Parent()) up->SetActive(true);
    if (node->LocalScale().x == 0 || node->LocalScale().y == 0) node->SetLocalScale(1);  // One not shown yet.
    const Vec3 grip = tool->drager()->TriggerPoint();
    bool covered = false;
    for (const Ref<Graphic> picture : node->AllInChildren<Graphic>(Search::All)) {
      if (picture->node()->InParents<CollisionTriggerTool>() == tool && picture->Covers(Vec2(grip))) covered = true;
    }
    EXPECT_TRUE(covered) << node->name << " is held off its picture";
    ++tools;
  }
  EXPECT_GT(tools, 0);
}

INSTANTIATE_TEST_SUITE_P(Level2, ToolsTest,
                         testing::Values("MakeFoodPopup", "MakeHairPopup", "MakeLegSpaPopup", "MakeSteamPopup",
                                         "MakeEyebrowPopup", "MakeMassagePopup"));

}  // namespace
}  // namespace tavi::Level2
