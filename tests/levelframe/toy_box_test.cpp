/*
 * Plays a practice level's toy box: scene text declares the games, the fixture opens the tray, and
 * the tests measure where the entries land and start a game from one. The shared opening step
 * waits for the box button, taps it and leaves the tray showing, so both tests begin with an open
 * box. One follows an object's game from its start to its withdrawal, the other checks how the box
 * shrinks for two entries.
 */
#include <gmock/gmock.h>

#include "levelframe/practice_level.h"
#include "levelframe/ui/toy_box.h"

namespace tavi {
namespace {

// Five games name a popup, while the last names a scene object, the Maze node that starts inactive
// below.
constexpr std::string_view kSixGames = R"(
  - name: Canvas/ToyBox
    ToyBox:
      games:
        - {popup: MakePickPopup, icon: level1/pick/garden#icon}
        - {popup: MakeLiverPopup, icon: level1/liver/checkup#icon}
        - {popup: MakeMilkPopup, icon: level1/pick/garden#icon}
        - {popup: MakeGrindPopup, icon: level1/liver/checkup#icon}
        - {popup: MakeRepairPopup, icon: level1/pick/garden#icon}
        - {object: Maze, icon: level1/liver/checkup#icon}
  - {name: GameView/Maze, active: false}
)";

class ToyBoxTrayTest : public PracticeLevelTest {
 protected:
  void OpenTheBox(std::string_view games) {
    Open(games);
    box = On<ToyBox>("ToyBox");
    ASSERT_TRUE(RunUntil([this] { return box->button->IsActive(); }, 5));
    RunFor(1.5f);
    Tap(box->button);
    RunFor(1);
    ASSERT_TRUE(box->tray->IsActive());
  }
  /// Every entry lies within the box, its lid is no wider than it, and the cross is on the lid.
  void ExpectTheBoxToHoldItsEntries() {
    const Rect inside = box->body->WorldRect();
    for (const Ref<Node> entry : box->row->Children()) {
      const Rect seat = entry->WorldRect();
      EXPECT_TRUE(inside.Contains(seat.Min()) && inside.Contains(seat.Max())) << entry->name;
    }
    EXPECT_LE(box->lid->WorldRect().width, inside.width);
    EXPECT_GT(box->shutButton->Position().y, inside.Max().y);
  }

  Ref<ToyBox> box;
};

TEST_F(ToyBoxTrayTest, SixGamesLieInTwoCentredRowsAndAnObjectsGameLastsWhileItIsActive) {
  OpenTheBox(kSixGames);
  ASSERT_EQ(box->row->ChildCount(), 6);
  const auto at = [this](int entry) { return Vec2(box->row->Child(entry)->LocalPosition()); };
  // Entries stand 152 apart both ways: four fill the upper row from x = -228 to 228, and the two
  // left over are centred beneath at -76 and 76.
  EXPECT_TRUE(Near(at(0), Vec2(-228, 76)));
  EXPECT_TRUE(Near(at(3), Vec2(228, 76)));
  EXPECT_TRUE(Near(at(4), Vec2(-76, -76)));
  EXPECT_TRUE(Near(at(5), Vec2(76, -76)));
  ExpectTheBoxToHoldItsEntries();

  Tap(Named("MazeEntry"));
  RunFor(1.5f);
  EXPECT_TRUE(Named("Maze")->IsActive());
  EXPECT_FALSE(ui->IsFirstBarIn());
  EXPECT_FALSE(box->tray->IsActive());
  // The bar's return alone does not bring the button back, because the maze node is still active.
  ui->ShowFirstBar();
  RunFor(1.5f);
  EXPECT_FALSE(box->button->IsActive()) << "the maze is still on";

  Named("Maze")->SetActive(false);
  RunFor(0.5f);
  EXPECT_TRUE(box->button->IsActive());
  // Withdrawing the maze takes its entry out of the row, so the reopened tray has 6 - 1 = 5.
  box->Withdraw(Named("Maze"));
  Tap(box->button);
  RunFor(1);
  EXPECT_EQ(box->row->ChildCount(), 5);
  EXPECT_FALSE(Node::FindByName("MazeEntry"));
}

TEST_F(ToyBoxTrayTest, TwoGamesGetASmallBox) {
  OpenTheBox(R"(
  - name: Canvas/ToyBox
    ToyBox:
      games:
        - {popup: MakePickPopup, icon: level1/pick/garden#icon}
        - {popup: MakeLiverPopup, icon: level1/liver/checkup#icon}
)");
  EXPECT_EQ(box->row->ChildCount(), 2);
  // Two columns of 152 plus 88 make a body 392 wide.
  EXPECT_EQ(box->body->Size(), Vec2(2 * 152 + 88, 236));
  EXPECT_LT(box->lid->LocalScale().x, 0.6f);
  ExpectTheBoxToHoldItsEntries();
}

}  // namespace
}  // namespace tavi
