// The mover that no scene of the level places yet: its path, its end and its arrival test.

#include <gmock/gmock.h>

#include <string>

#include "level5/bacteria_move.h"
#include "support/game_test.h"

namespace tavi::Level5 {
namespace {

// Builds a small path and a mover from text, then steps frames and compares places. The mover
// takes the numbered children of Pos in turn; the last child holds the end points, of which num
// picks one: 0 is a and 1 is b. The elsewhere flag puts the mover under a parent at (0, 3).
class BacteriaMoveTest : public GameTest {
 protected:
  /// A short path: waypoints at (1, 0) and (1, 1), then the end points (-2, 1) and (2, 1).
  Ref<BacteriaMove> MakeMover(const std::string& fields, bool elsewhere = false) {
    const std::string bug = "{name: Bug, Level5.BacteriaMove: {Pos: Pos, " + fields + "}}";
    Make(R"({name: Path, children: [
      {name: Pos, children: [{name: "0", position: [1, 0]}, {name: "1", position: [1, 1]},
                             {name: "2", children: [{name: a, position: [-2, 1]}, {name: b, position: [2, 1]}]}]},
      {name: Elsewhere, position: [0, 3], children: [)" +
         (elsewhere ? bug : "") + "]}" + (elsewhere ? "" : ", " + bug) + "]}");
    return Named("Bug")->Get<BacteriaMove>();
  }
  static Vec2 Where(Ref<BacteriaMove> mover) { return mover->node()->Position(); }
};

TEST_F(BacteriaMoveTest, WalksItsWaypointsInTurnAtItsSpeedAndStopsAtItsEndPoint) {
  const Ref<BacteriaMove> mover = MakeMover("num: 1");
  // Five frames of 0.2 make one unit, just the way from (0, 0) to (1, 0).
  Step(5);  // 0.2 a frame.
  EXPECT_LT(glm::distance(Where(mover), Vec2(1, 0)), 1e-4f);
  Step(2);
  EXPECT_EQ(mover->curPos, 1);
  // One unit up and one across remain, about ten frames, so sixty leave ample room.
  Step(60);
  EXPECT_EQ(mover->curPos, 2);
  EXPECT_LT(glm::distance(Where(mover), Vec2(2, 1)), 1e-4f);
  EXPECT_TRUE(mover->isFinish);
  EXPECT_EQ(mover->node()->Position().z, 0);
}

TEST_F(BacteriaMoveTest, OnePastItsWaypointsGoesStraightToTheEnd) {
  const Ref<BacteriaMove> mover = MakeMover("num: 0, curPos: 2");
  Step(60);
  EXPECT_LT(glm::distance(Where(mover), Vec2(-2, 1)), 1e-4f);
}

TEST_F(BacteriaMoveTest, AFinishedOneStaysStill) {
  const Ref<BacteriaMove> mover = MakeMover("isFinish: true");
  Step(30);
  EXPECT_EQ(Where(mover), Vec2(0, 0));
}

TEST_F(BacteriaMoveTest, UnderAnotherParentItNeverArrivesAndWaitsAtItsFirstWaypoint) {
  // Its parent sits three units up, so at the waypoint's world place (1, 0) its local place is (1,
  // -3), which never equals the waypoint's own (1, 0).
  const Ref<BacteriaMove> mover = MakeMover("", true);
  Step(60);
  EXPECT_EQ(mover->curPos, 0) << "the arrival test compares local places";
  EXPECT_LT(glm::distance(Where(mover), Vec2(1, 0)), 1e-4f);
  EXPECT_EQ(mover->node()->LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace tavi::Level5
