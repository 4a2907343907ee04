// Every place in an effect list that a step plays is filled, in every mini-game and every level.

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "levelframe/minigame/mini_game.h"
#include "levelframe/view/level_view.h"
#include "support/game_test.h"

namespace tavi {
namespace {

using testing::IsEmpty;

class EffectsTest : public GameTest {};

/// Every mini-game is named "Make…Popup".
bool IsMiniGame(const std::string& name) { return name.starts_with("Make") && name.ends_with("Popup"); }

TEST_F(EffectsTest, EveryMiniGameHasTheEffectsThatItsStepsPlay) {
  Make("{name: Canvas, tag: Canvas, Canvas: {}}");
  int games = 0;
  for (const auto& [name, file] : Assets::Index().templates) {
    if (!IsMiniGame(name)) continue;
    const Ref<MiniGame> game = BasePopUp::Show<MiniGame>(name);
    ASSERT_TRUE(game) << name;
    EXPECT_THAT(game->MissingEffects(), IsEmpty()) << name;
    Destroy(game->node());
    Step();
    ++games;
  }
  EXPECT_GE(games, 5);
}

TEST_F(EffectsTest, EveryLevelsViewHasTheEffectsThatItsStepsPlay) {
  std::vector<std::string> levels;
  for (const auto& [name, file] : Assets::Index().scenes) {
    if (name.starts_with("Level")) levels.push_back(name);
  }
  int views = 0;
  for (const std::string& level : levels) {
    StartIn(level);
    RunFor(0.5f);  // The closing scene is called a level too, and has no view.
    if (const Ref<LevelView> view = LevelView::Current()) {
      EXPECT_THAT(view->MissingEffects(), IsEmpty()) << level;
      ++views;
    }
  }
  EXPECT_GE(views, 1);
}

}  // namespace
}  // namespace tavi
