/*
 * Builds the game's scenes and templates from their data and looks for faults that a player would
 * run into: controls too small to touch, rigs told to start in an animation they lack, tools
 * without a hover handler, and names that the loader cannot resolve. Most of this works on a draft
 * that is built but not woken; a separate test starts the scenes and lets them run. The last two
 * tests feed in broken scenes to show that the checks do catch them.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "engine/assets/assets.h"
#include "engine/motion/rig.h"
#include "engine/scene/loader.h"
#include "engine/scene/node_builder.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphic.h"
#include "frame/pages/loading.h"
#include "levelframe/minigame/mini_game.h"
#include "support/game_test.h"
#include "tools/paint/paint_tool.h"
#include "tools/sprite/sprite_drag.h"
#include "tools/sprite/sprite_touch.h"

namespace tavi {
namespace {

using Faults = std::vector<std::string>;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr float kLeastHitSize = 96;

/// The box round the largest graphic that hands a press to this control, or round its collider, in design pixels.
std::optional<Vec2> HitSize(Node& control) {
  if (control.Get<SpriteTap>() || control.Get<SpriteDrag>()) {
    // A sprite control without a collider measures 0 x 0 and so is reported, whereas nullopt
    // further down means that the node takes no presses and has no size to judge.
    const Ref<Collider> collider = control.Get<Collider>();
    return collider ? collider->Bounds().Size() * kPixelsPerUnit : Vec2(0);
  }
  if (!std::ranges::any_of(control.ComponentList(), [](const auto& component) {
        return dynamic_cast<PointerHandler*>(component.get()) != nullptr;
      })) {
    return std::nullopt;
  }
  Vec2 largest(0);
  for (const Ref<Graphic> graphic : control.AllInChildren<Graphic>(Search::All)) {
    const Vec2 size = graphic->HitRect().Size() * graphic->node()->WorldScale() * kPixelsPerUnit;
    // Code switches a control's own hits on when its turn comes.
    const bool counts = graphic->node().Get() == &control || graphic->TakesHits();
    // Graphics are compared by their shorter side, the one that the limit applies to: 100 x 100
    // beats 300 x 40.
    if (counts && std::min(size.x, size.y) > std::min(largest.x, largest.y)) largest = size;
  }
  return largest;
}

/// What waits at scale 0 is measured at scale 1.
void Examine(Node& node, Faults& faults) {
  if (node.LocalScale().x == 0 || node.LocalScale().y == 0) node.SetLocalScale(1);
  // The children come before the node's own measurement, because HitSize looks at graphics below
  // the control, and those waiting at scale 0 must have been set to 1 by then. The node's own
  // scale is set even earlier, since a zero there would shrink everything under it to nothing.
  for (const auto& child : node.ChildList()) Examine(*child, faults);

  // The half pixel leaves room for rounding in the scales: 95.6 passes and 95.4 is reported.
  if (const auto size = HitSize(node); size && std::min(size->x, size->y) < kLeastHitSize - 0.5f) {
    faults.push_back(fmt::format("{} takes touches in only {:.0f} x {:.0f} pixels", node.name, size->x, size->y));
  }
  if (const Ref<Rig> rig = node.Get<Rig>(); rig && !rig->animation.empty() && !rig->data->FindClip(rig->animation)) {
    faults.push_back(fmt::format("{} has no animation \"{}\" to start in", node.name, rig->animation));
  }
  const Ref<CollisionTriggerTool> tool = node.Get<CollisionTriggerTool>();
  // A pen's work is its painting: its hover is there for a game that wants it.
  if (tool && !node.Get<PaintTool>() && node.InParents<MiniGame>() && !tool->onHoverCollisionsEvt.HasListeners()) {
    faults.push_back(node.name + " has no hover handler");
  }
}

void CollectUses(const Data& data, std::set<std::string>& used) {
  if (data.Key() == "use" && data.IsText()) used.insert(data.Text());
  if (!data.IsList() && !data.IsMap()) return;
  for (const Data& inner : data.IsList() ? data.Items() : data.Entries()) CollectUses(inner, used);
}

bool IsForCanvas(const Data& data) {
  // A node's own space settles it, even when that is null. Otherwise the template it starts from
  // is asked, and so on down the chain; a node with neither is not for a canvas.
  if (const Data* space = data.Find("space")) return !space->IsNull();
  return data.Find("use") && IsForCanvas(*FindTemplate(data.At("use").Text()));
}

class Content : public GameTest {
 protected:
  /// Builds it and never wakes it.
  static Faults FaultsOf(const Manifest::File& file, DataKind kind) try {
    Draft draft;
    const Data& data = Document(file);
    if (kind == DataKind::Scene) {
      draft.BuildScene(data);
    } else {
      if (IsForCanvas(data)) {
        // Canvas nodes are laid out in pixels. This scale cancels the factor in HitSize, so that a
        // width of 120 is measured as 120, and the size below gives stretched anchors a whole
        // screen to fill.
        draft.Holder()->SetLocalScale(1 / kPixelsPerUnit);
        draft.Holder()->SetSize({kScreenWidth, kScreenHeight});
      }
      draft.BuildNode(data, "the root");
    }
    Faults faults;
    Examine(*draft.Holder(), faults);
    return faults;
  } catch (const DataError& error) {
    // A build that throws gives a single fault, the loader's own message, and nothing of that
    // draft is examined.
    return {error.what()};
  }
};

TEST_F(Content, EverySceneIsSound) {
  for (const auto& [name, file] : Assets::Index().scenes) {
    EXPECT_THAT(FaultsOf(file, DataKind::Scene), IsEmpty()) << name;
  }
}

/// One that others start from need not be whole, and is examined where it is used.
TEST_F(Content, EveryTemplateIsSound) {
  // The names are gathered from all scenes and templates before any template is judged, since a
  // later file may use an earlier one.
  std::set<std::string> used;
  for (const auto* files : {&Assets::Index().scenes, &Assets::Index().templates}) {
    for (const auto& [name, file] : *files) CollectUses(Document(file), used);
  }
  for (const auto& [name, file] : Assets::Index().templates) {
    if (!used.contains(name)) EXPECT_THAT(FaultsOf(file, DataKind::Node), IsEmpty()) << name;
  }
}

/// A level wires its tools and icons as it wakes, and complains of any handler that its view lacks.
TEST_F(Content, EverySceneWakesWithoutComplaint) {
  // The loop walks a copy of the table, so that its iterators do not depend on what a restart does
  // to the index.
  for (const auto& [name, file] : Manifest::Table<Manifest::File>(Assets::Index().scenes)) {
    if (name == Loading::kSceneBetween) continue;  // No game starts in it; every switch of scene wakes it.
    Restart();
    StartIn(name);
    RunFor(2);
  }
}

TEST_F(Content, AToolWithoutItsHandlerIsCaughtAtWaking) {
  const std::string level = Assets::TryReadFile(Assets::Index().scenes.at("Level1").file).value();
  DefineScene("Faulty", std::regex_replace(level, std::regex("WaterTool"), "WaiterTool"));
  ASSERT_TRUE(Scenes::LoadNow("Faulty"));
  RunFor(2);
  EXPECT_TRUE(Logged("lacks the handler OnToolWaiterClick"));
}

TEST_F(Content, FaultsAreCaught) {
  // Each case must give exactly one fault, so the rest of its node has to be in order: 99 x 99 is
  // large enough for only the handler to be wrong. The sizes follow from the data: 120 at scale
  // 0.75 is 90, and 200 x 60 with a padding of 10 on each side is 220 x 80.
  const std::pair<const char*, const char*> cases[] = {
      {"{name: A, BasePopUp: {mask: Nowhere}}", "Nowhere"},
      {"{name: A, size: [99, 99], HitArea: {}, Button: {onClick: Button.Nothing}}", "Nothing"},
      {"{name: A, sprite: ui/buttons#none}", "ui/buttons#none"},
      {"{name: A, rig: [ui/hints#tapHand, dance]}", "no animation \"dance\""},
      {"{name: A, size: [120, 120], scale: 0.75, HitArea: {}, Button: {}}", "90 x 90"},
      {"{name: A, scale: 0, size: [200, 60], HitArea: {hitPadding: 10}, Button: {}}", "220 x 80"},
      {"{name: A, size: [50, 200], BoxCollider: {}, SpriteTouch: {}}", "50 x 200"},
  };
  for (const auto& [node, fault] : cases) {
    DefineScene("Faulty", fmt::format("children: [{{name: Canvas, Canvas: {{}}, children: [{}]}}]", node));
    EXPECT_THAT(FaultsOf(Assets::Index().scenes.at("Faulty"), DataKind::Scene), ElementsAre(HasSubstr(fault)));
  }
}

}  // namespace
}  // namespace tavi
