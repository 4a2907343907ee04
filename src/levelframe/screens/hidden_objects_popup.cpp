/*
 * Ties the bar's finds to the watcher's cheer and the last one to the closing, then points at the
 * first hidden thing until a hint or a find changes its scale, or it is gone.
 */
#include "levelframe/screens/hidden_objects_popup.h"

#include "engine/scene/describe.h"

namespace tavi {

TAVI_COMPONENT(HiddenObjectsPopup, MiniGame) { TAVI_FIELDS(bar, findLine, watcher, watcherAnswer, watcherRest); }

Routine HiddenObjectsPopup::Intro() {
  bar->OnAllFinished.Add(this, [this] { DelayFinish({}, 0); });
  bar->OnFound.Add(this, [this] {
    if (watcher) React(watcher, watcherAnswer, watcherRest);
  });
  const Ref<Node> first = bar->targetHiddContentList.front();
  ShowHandClickTip(first);
  Say({findLine});
  co_await Until([first] { return !first || first->LocalScale() != Vec3(1); });
  HideHandClickTip();
}

}  // namespace tavi
