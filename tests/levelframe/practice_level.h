#pragma once

#include <string>
#include <vector>

#include "engine/scene/type_info.h"
#include "levelframe/page/level_page_manager.h"
#include "levelframe/view/level_view.h"
#include "support/game_test.h"
#include "tools/drag/ui_tool_complete_check.h"

namespace tavi {

class Collider;
class CollisionTriggerTool;
class ProgressIndicator;
class SpriteRenderer;

namespace Practice {

/// Five small steps: carry the soap, rub with the towel, choose clothes, press "next", and one that is done at a touch.
class GameViewController final : public LevelView {
 public:
  Routine ShowStory() override;

  Routine OnToolWaterClick(Ref<UIToolCompleteCheck> step);
  Routine OnToolSoapHover();
  Routine OnToolRoomClick(Ref<UIToolCompleteCheck> step);
  Routine OnToolTowelHover();
  Routine OnToolMouthClick(Ref<UIToolCompleteCheck> step);
  Routine OnChangeClothes(Ref<Node> icon, int number);
  void OnChangeDummy(Ref<Node> icon) { heard.push_back(icon->name); }
  void OnToolMilkClick(Ref<UIToolCompleteCheck> step);
  void OnToolSleepClick(Ref<UIToolCompleteCheck> step) { SetToolDone(step); }

  void OnToolSoapStart() { heard.push_back("soap start"); }
  void OnToolsStart(Ref<CollisionTriggerTool> tool);
  void OnSoapComplete(Ref<Component> tool) { heard.push_back(tool->Type()->name); }
  void OnToolSoapEnd() { heard.push_back("soap end"); }
  Routine Ending(WindDownWay way) {
    co_await WindDown(way);
    heard.push_back("wound down");
  }

  Ref<CollisionTriggerTool> soap, towel;
  Ref<SpriteRenderer> drops;
  Ref<ProgressIndicator> progress;
  std::vector<std::string> heard;
  /// When set, the target that the hands point at.
  Ref<Collider> hintAt;

 private:
  Ref<Collider> HintTarget(Ref<CollisionTriggerTool> tool) const override {
    return hintAt ? hintAt : LevelView::HintTarget(tool);
  }
  Routine StartFinishStory() override;
  void EndStep(int index);
};

class LevelPageManager final : public LevelPage<GameViewController, 2> {};

}  // namespace Practice

class PracticeLevelTest : public GameTest {
 protected:
  /// `more` is further children of the scene, at its indentation. Without it there are no stories.
  void Open(std::string_view more = "");
  /// Opens the level and lets the bar come in.
  void OpenAndWait();
  static bool IsBlocked();

  Ref<Practice::LevelPageManager> page;
  Ref<Practice::GameViewController> view;
  Ref<BaseGameUIController> ui;
};

}  // namespace tavi
