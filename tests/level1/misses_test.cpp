// Whoever watches a game of the level answers a tool that is let go short of its target: the games whose first
// step is to carry a tool.

#include "support/miss_test.h"

namespace tavi {

INSTANTIATE_TEST_SUITE_P(EveryGame, MissTest,
                         testing::Values("MakeGrindPopup", "MakeMilkPopup", "MakeLiverPopup", "MakePickPopup"),
                         MissTest::Named);

}  // namespace tavi
