// Every place in an effect list that a step of level 1 plays is filled.

#include <gmock/gmock.h>

#include "level1/level_page_manager.h"
#include "levelframe/minigame/mini_game.h"
#include "support/game_test.h"

namespace tavi::Level1 {
namespace {

using testing::IsEmpty;

class Level1EffectsTest : public GameTest {};

TEST_F(Level1EffectsTest, EveryMiniGameHasTheEffectsThatItsStepsPlay) {
  // The games open on a bare canvas, without the level around them.
  Make("{name: Canvas, tag: Canvas, Canvas: {}}");
  for (const char* name : {"MakeGrindPopup", "MakeLiverPopup", "MakeMilkPopup", "MakePickPopup", "MakeRepairPopup"}) {
    const Ref<MiniGame> game = BasePopUp::Show<MiniGame>(name);
    // The assertion ends the test here, because the lines below go through game.
    ASSERT_TRUE(game) << name;
    EXPECT_THAT(game->MissingEffects(), IsEmpty()) << name;
    // The step lets the node go before the next game is shown.
    Destroy(game->node());
    Step();
  }
}

TEST_F(Level1EffectsTest, TheViewHasTheEffectsThatItsStepsPlay) {
  StartIn("Level1");
  // Neither the manager nor its controller need exist yet when the scene starts, so the wait
  // covers both before they are dereferenced.
  ASSERT_TRUE(RunUntil([] { return LevelPageManager::Instance && LevelPageManager::Instance->gameViewController; }));
  EXPECT_THAT(LevelPageManager::Instance->gameViewController->MissingEffects(), IsEmpty());
}

}  // namespace
}  // namespace tavi::Level1
