/*
 * Answers a puzzle's result by asking the LevelView on the same node for its praise; that view has
 * to be there.
 */
#include "levelframe/screens/jigsaw_results.h"

#include "engine/scene/describe.h"
#include "levelframe/screens/jigsaw_second_pop_controller.h"
#include "levelframe/view/level_view.h"

namespace tavi {

TAVI_COMPONENT(JigsawResults, Component) { TAVI_METHODS(OnJigsawBoneDone, OnJigsawBoxDone, OnJigsawNecklaceDone); }

void JigsawResults::Praise() const { Get<LevelView>()->OnGoodfMusic(); }

}  // namespace tavi
