// The maze, led by the finger: walls that stop Tavi, fish that send her back, and the gate that wins it once.

#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "frame/Bone2D/armature.h"
#include "level4/level_page_manager.h"
#include "level4/maze.h"
#include "levelframe/ui/toy_box.h"
#include "support/game_test.h"

namespace tavi::Level4 {
namespace {

// Leads Tavi through the maze inside the running level. MazeTest opens the maze node directly and
// puts both fish away, so that a test meets one only when it brings it back; MazeEntryTest goes in
// through the toy box after the first step is done. Outcomes are read from Tavi's position and
// scale, her end flag, the sounds played and Wenna's clip. Sounds pile up until a test clears
// them, so a check for silence needs a clear or a fresh start before it.
class MazeTest : public GameTest {
 protected:
  MazeTest() {
    StartIn("Level4");
    // EXPECT is used because ASSERT returns from its function, which a constructor does not allow.
    EXPECT_TRUE(RunUntil([] { return static_cast<bool>(LevelPageManager::Instance); }));
    maze = Named("MiGong");
    maze->SetActive(true);
    tavi = maze->Find("Tavi")->Get<TaviMove>();
    // The fish swim elsewhere, unless a test brings one.
    for (const char* fish : {"Police1", "Police2"}) maze->Find(fish)->SetActive(false);
    Step();
  }

  /// Holds the finger on Tavi and leads her toward a world point for a while.
  void Lead(Vec3 toward, float seconds) {
    // She follows only a finger that came down on her, so the press is on Tavi herself and the
    // drag comes after it.
    Press(tavi);
    MoveTo(ToScreen(toward), 10);
    RunFor(seconds);
    Release();
    Step();
  }

  // Matches the whole name, against everything played since the list was last cleared.
  bool Heard(std::string_view sound) { return std::ranges::count(SoundsPlayed(), sound) > 0; }
  /// What Wenna, who watches over the maze, is doing now.
  std::string WennaDoes() const {
    const Ref<Bone2D::Armature> wenna = maze->Get<MazeGuide>()->wenna;
    return wenna->Clips().at(static_cast<std::size_t>(wenna->AnimIndex())).name;
  }

  Ref<Node> maze;
  Ref<TaviMove> tavi;
};

TEST_F(MazeTest, TaviFollowsTheFingerOnlyWhenPickedUpAndStopsAtTheRocks) {
  const Vec3 start = tavi->node()->Position();
  // The press is three units to her left and the drag goes three up; if the place of the press did
  // not matter, she would move.
  Press(ToScreen(start + Vec3(-3, 0, 0)));
  MoveTo(ToScreen(start + Vec3(-3, 3, 0)), 10);
  RunFor(0.5f);
  Release();
  EXPECT_TRUE(Near(tavi->node()->Position(), start)) << "a press beside her leads nowhere";

  Lead(start + Vec3(0, 4, 0), 2);
  const Ref<Node> wall = maze->Find("WallB");  // up through the gap in the first row of rocks, and no further
  // The lower bound shows that she really set off; without it, a Tavi who never moved would pass
  // the check against the rock.
  EXPECT_GT(tavi->node()->Position().y, start.y + 0.5f);
  EXPECT_LT(tavi->node()->Position().y, wall->Position().y) << "the rock stops her";

  // She starts from where the last lead left her, and the goal lies ten units right of the start
  // so that the right wall has to stop her.
  Lead(start + Vec3(10, 0, 0), 2);
  EXPECT_LT(tavi->node()->Position().x, maze->Find("WallRight")->Position().x);
}

TEST_F(MazeTest, AFishSendsHerBackAndTheGateWinsOnceForGood) {
  const Vec3 start = tavi->node()->Position();
  const Ref<Node> fish = maze->Find("Police1");
  fish->SetActive(true);
  // With its own movement off, the fish stays exactly where it is put, yet touching it still
  // counts.
  fish->Get<PoliceAI>()->SetEnabled(false);
  fish->SetPosition(start);
  Step(2);
  EXPECT_EQ(tavi->node()->LocalScale().x, 0) << "hidden in her bubble";
  EXPECT_TRUE(maze->Find("Replay")->IsActive());
  EXPECT_TRUE(Heard("Sounds/LV4/fail"));
  EXPECT_TRUE(Heard("Vo/level4/maze_again"));
  EXPECT_TRUE(LevelView::UI()->handClickTip->IsActive()) << "a hand points at the bubble that floats her back";
  EXPECT_EQ(WennaDoes(), "surprised");

  // The fish lies on the starting point, where the bubble brings her back, so it must go first or
  // it would catch her again.
  fish->SetActive(false);
  Tap(maze->Find("Replay"));
  Step();
  EXPECT_FALSE(LevelView::UI()->handClickTip->IsActive());
  EXPECT_TRUE(LevelView::UI()->handTip->IsActive()) << "and the way is shown again";
  EXPECT_TRUE(Near(tavi->node()->Position(), start));
  EXPECT_EQ(tavi->node()->LocalScale().x, 1);

  // Putting her on the gate skips the walk; two frames are enough for the gate to notice her.
  tavi->node()->SetPosition(maze->Find("Gate")->Position());
  Step(2);
  EXPECT_TRUE(tavi->end);
  EXPECT_EQ(WennaDoes(), "cheer");
  // The fail sound of the first catch is still in the list and would spoil the check below.
  SoundsPlayed().clear();
  fish->SetActive(true);
  fish->SetPosition(tavi->node()->Position());
  Step(2);
  EXPECT_EQ(tavi->node()->LocalScale().x, 1) << "once won, no fish counts";
  EXPECT_FALSE(Heard("Sounds/LV4/fail"));
  EXPECT_TRUE(RunUntil([this] { return !maze->IsActive(); }, 5));
}

TEST_F(MazeTest, TheWayThatTheHandShowsLeadsPastTheSwimmingFishToTheGate) {
  for (const char* fish : {"Police1", "Police2"}) maze->Find(fish)->SetActive(true);
  const std::vector<Ref<Node>>& way = maze->Get<MazeGuide>()->way;
  Press(tavi);
  // The walk begins at the second point because each leg is measured from the point before it; the
  // list must hold at least one point. It stops early once she has won.
  for (auto point = way.begin() + 1; point != way.end() && !tavi->end; ++point) {
    // Dividing the leg's length on screen by 2.5 keeps the pace even: a leg of 250 pixels takes
    // 100 moves, one of 500 takes 200.
    const float length = glm::distance(ToScreen((*(point - 1))->Position()), ToScreen((*point)->Position()));
    MoveTo(ToScreen((*point)->Position()), static_cast<int>(length / 2.5f));  // a child's pace, which she keeps up with
  }
  // The finger stays down a little longer so that she can catch up with it before it lifts.
  RunFor(0.5f);
  Release();
  EXPECT_FALSE(Heard("Sounds/LV4/fail")) << "the fish swim beside the way";
  EXPECT_TRUE(tavi->end) << "she is through the gate at " << tavi->node()->Position().x << ", "
                         << tavi->node()->Position().y;
}

/// The maze as the toy box offers it, once the coral is done.
class MazeEntryTest : public GameTest {
 protected:
  // Gets to the state after the first step without playing it: the story is skipped, background 0
  // is swapped for 1, and the first tool is marked done. The count of steps must reach 1 before
  // the toy box is used.
  MazeEntryTest() {
    StartIn("Level4");
    EXPECT_TRUE(RunUntil([this] { return std::ranges::count(SoundsPlayed(), "Vo/level4/stories/start_1") > 0; }));
    Tap(Named("SkipBtn"));
    view = LevelPageManager::Instance->gameViewController;
    RunFor(2);
    view->HideHandClickTip();
    view->bg->Find("0")->SetActive(false);
    view->bg->Find("1")->SetActive(true);
    view->SetToolDone(view->tools[0]);
    EXPECT_TRUE(RunUntil([this] { return view->StepsDone() == 1; }, 4));
    box = On<ToyBox>("ToyBox");
  }
  // A failed ASSERT here leaves only this helper; the test that called it goes on.
  void OpenTheMaze() {
    ASSERT_TRUE(RunUntil([this] { return box->button->IsActive(); }, 8));
    RunFor(1.5f);
    Tap(box->button);
    RunFor(1);
    Tap(Named("MiGongEntry"));
    RunFor(1.5f);
  }

  Ref<GameViewController> view;
  Ref<ToyBox> box;
};

TEST_F(MazeEntryTest, ItShowsTheWayAndItsCrossLeavesItForAnotherTime) {
  OpenTheMaze();
  const Ref<Node> maze = Named("MiGong");
  EXPECT_TRUE(maze->IsActive());
  EXPECT_FALSE(LevelView::UI()->IsFirstBarIn());
  EXPECT_TRUE(LevelView::UI()->handTip->IsActive()) << "a hand leads from Tavi along the way";
  EXPECT_GT(std::ranges::count(SoundsPlayed(), "Vo/level4/maze"), 0);

  Tap(maze->Find("CloseBtn"));
  RunFor(1.5f);
  EXPECT_FALSE(maze->IsActive());
  EXPECT_TRUE(LevelView::UI()->IsFirstBarIn());
  OpenTheMaze();
  EXPECT_TRUE(maze->IsActive()) << "closed is not won";
}

}  // namespace
}  // namespace tavi::Level4
