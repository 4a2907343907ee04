// The seat grid, led by the finger as a child leads it.

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/ui/image.h"
#include "frame/popups/base_pop_up.h"
#include "level3/seats/make_find_seat_popup.h"
#include "support/game_test.h"

namespace tavi::Level3 {
namespace {

using State = RoadInfo::mapState;
using Master = RoadInfo::Master;
using Direction = RoadInfo::SpriteDirection;

// Leads friends over a six by six grid with a pressed finger, then reads the outcome from the
// cells' state, master and direction and from each friend's curPos. The constructor shows a new
// popup, so each test begins with no way drawn. Lead does the pressing, moving and releasing, and
// the Expect helpers describe a cell that is free or one that is still a friend's start. Cells are
// named by column and row, with x growing to the right and y downwards.
class SeatsTest : public GameTest {
 protected:
  SeatsTest() {
    Make("{name: Canvas, tag: Canvas, Canvas: {}}");
    game = BasePopUp::Show<MakeFindSeatPopup>("MakeFindSeatPopup");
    RunFor(2);
  }

  // The grid's children run down one column after another, six to a column, so cell (2, 1) is
  // child 13.
  static Ref<RoadInfo> Cell(int x, int y) { return Named("Grid")->Child(6 * x + y)->Get<RoadInfo>(); }
  static Ref<FindSeat> Friend(std::string_view name) { return On<FindSeat>(name); }
  /// Presses on the first cell and goes through the others, in so many steps each.
  void Lead(std::initializer_list<std::pair<int, int>> cells, int steps = 4) {
    bool first = true;
    for (const auto& [x, y] : cells) {
      const Ref<Node> cell = Cell(x, y)->node();
      // The finger stays down from the first cell to the last. Fewer steps make longer jumps, so a
      // low count can carry it past a cell without stopping there.
      first ? Press(cell) : MoveTo(cell, steps);
      first = false;
      Step(2);
    }
    Release();
    Step(2);
  }
  static void ExpectFree(int x, int y) {
    EXPECT_EQ(Cell(x, y)->curState, State::road) << x << ", " << y;
    EXPECT_EQ(Cell(x, y)->curMaster, Master::empty) << x << ", " << y;
    EXPECT_EQ(Cell(x, y)->curDirection, Direction::empty) << x << ", " << y;
  }
  // The direction is left to the caller, because a start whose friend has been led away points
  // along the way and an untouched one is empty.
  static void ExpectStartOf(int x, int y, Master friendOf) {
    EXPECT_EQ(Cell(x, y)->curState, State::Occupied) << x << ", " << y;
    EXPECT_EQ(Cell(x, y)->curMaster, friendOf) << x << ", " << y;
  }

  Ref<MakeFindSeatPopup> game;
};

TEST_F(SeatsTest, OnlyAFriendPressedFirstIsLedAndOneCellAtATime) {
  Lead({{3, 3}, {2, 3}, {1, 3}});  // from a cell, not a friend
  // A single step takes the finger from (0, 0) to (2, 0) with no stop on (1, 0).
  Lead({{0, 0}, {2, 0}}, 1);       // two cells at once
  for (const char* name : {"eric", "kim", "tom", "ruta"}) {
    EXPECT_EQ(Friend(name)->curPos, Friend(name)->startPos) << name;
  }
  Lead({{0, 0}, {1, 0}, {2, 0}, {2, 1}});  // the rock stops it
  // The first two moves count and the third is refused, so Eric stays on (2, 0) and keeps the way
  // drawn so far.
  EXPECT_EQ(Friend("eric")->curPos, Vec2(2, 0));
  EXPECT_EQ(Cell(1, 0)->curDirection, Direction::right);
}

TEST_F(SeatsTest, AFirstStepTakenBackLeavesTheStartItsFriends) {
  Lead({{0, 0}, {1, 0}, {0, 0}});
  ExpectStartOf(0, 0, Master::eric);
  EXPECT_EQ(Cell(0, 0)->curDirection, Direction::empty);
  ExpectFree(1, 0);
  EXPECT_FALSE(Cell(0, 0)->node()->Find("h")->Get<Image>()->GetSprite());

  Lead({{0, 2}, {0, 1}, {0, 0}});  // Kim may not cross Eric's start
  // Kim gets from (0, 2) to (0, 1) and is held there. Eric has stepped back by now, so it is his
  // start alone that bars the way.
  EXPECT_EQ(Friend("kim")->curPos, Vec2(0, 1));
  ExpectStartOf(0, 0, Master::eric);
}

TEST_F(SeatsTest, AResetTakesBackExactlyItsFriendsWay) {
  Lead({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
  Lead({{0, 2}, {1, 2}, {2, 2}});
  // Called directly, with no finger on the grid, so the checks below see only what the reset
  // itself does.
  Friend("eric")->ResetCurRoad();
  ExpectStartOf(0, 0, Master::eric);
  EXPECT_EQ(Cell(0, 0)->curDirection, Direction::empty);
  // Column 0 is left out because the start stays Occupied; only the three cells led through become
  // free.
  for (int x = 1; x <= 3; ++x) ExpectFree(x, 0);
  EXPECT_EQ(Friend("eric")->curPos, Vec2(0, 0));
  // The erased cells take no other friend's way back with them, and stay free for anyone.
  EXPECT_EQ(Cell(1, 2)->curMaster, Master::kim);
  EXPECT_EQ(Cell(0, 2)->curDirection, Direction::right);
  // Leading Eric over an erased cell again shows that it can really be taken, beyond its fields
  // reading as free.
  Lead({{0, 0}, {1, 0}});
  EXPECT_EQ(Friend("eric")->curPos, Vec2(1, 0));
}

TEST_F(SeatsTest, AllFourSeatedWinTheGame) {
  Lead({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}});
  Lead({{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}});
  Lead({{5, 3}, {4, 3}, {3, 3}, {2, 3}, {1, 3}});
  // The three ways so far share no cell and each ends on a seat, yet the game must wait for the
  // fourth friend.
  EXPECT_FALSE(game->IsWon());
  Lead({{0, 5}, {1, 5}, {2, 5}, {3, 5}, {3, 4}});
  EXPECT_EQ(Cell(3, 4)->curDirection, Direction::down) << "reached from below, on the seat, turned";
  EXPECT_TRUE(RunUntil([this] { return game->IsWon(); }, 5));
}

TEST_F(SeatsTest, ASeatedFriendWalksTheWayThatWasDrawnCellByCellWithASoundAtEachStep) {
  // Round a bend that the hand's way does not take.
  const std::vector<Vec2> way{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {4, 1}};
  Lead({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {4, 1}});
  EXPECT_EQ(Friend("eric")->Way(), way);

  const Ref<Node> picture = Friend("eric")->node()->Find("Picture");
  std::vector<Vec2> visited{{0, 0}};
  // The limit of 300 frames lets a friend who never arrives fail the comparison below instead of
  // hanging the test.
  for (int frame = 0; frame < 300 && visited.back() != way.back(); ++frame) {
    Step();
    for (int x = 0; x < 6; ++x) {
      for (int y = 0; y < 6; ++y) {
        // Every frame is checked against all 36 cells, and only a picture within 0.05 of a cell's
        // position counts as there. A walk that cut the corner from (3, 0) to (4, 1) would
        // therefore miss (3, 1).
        const bool there = Near(Vec2(picture->Position()), Vec2(Cell(x, y)->node()->Position()), 0.05f);
        // A friend who stays on a cell for several frames is noted once, but going back to an
        // earlier cell adds a new entry and fails the comparison.
        if (there && visited.back() != Vec2(x, y)) visited.emplace_back(x, y);
      }
    }
  }
  EXPECT_EQ(visited, way);
  // The start makes no sound: six cells are five moves, so five sounds.
  EXPECT_EQ(std::ranges::count_if(SoundsPlayed(),
                                  [](const std::string& sound) { return sound.starts_with("Sounds/lv3/seat_step"); }),
            way.size() - 1);
}

}  // namespace
}  // namespace tavi::Level3
