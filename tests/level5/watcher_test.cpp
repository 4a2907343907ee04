// Tavi watches every game of the level from the side, and answers the child's first success in each.

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/Bone2D/armature.h"
#include "frame/widgets/second_scroll_view.h"
#include "level5/paper/make_paper_popup.h"
#include "support/hand_follower.h"
#include "tools/drag/canvas_drag.h"
#include "tools/paint/scribble_tool.h"

namespace tavi::Level5 {
namespace {

// Declared ahead because Game names the fixture in its function type, while the fixture needs Game
// complete as its parameter.
class WatcherTest;

struct Game {
  std::string name;
  std::function<void(WatcherTest&)> firstSuccess;  ///< As the hands show.
};

// Built on the common MiniGame type, so one fixture can open whichever popup the parameter names.
class WatcherTest : public HandFollower<MiniGame>, public testing::WithParamInterface<Game> {
 protected:
  WatcherTest() : HandFollower(GetParam().name) {}

  Ref<Bone2D::Armature> Tavi() const { return game->InBg("Tavi")->Get<Bone2D::Armature>(); }

 public:
  // Public, as are the two below, because the parameter list outside the class takes their
  // addresses.
  void PaintOnePicture() {
    RunFor(2);  // The pictures slide in.
    const Ref<MakePaperPopup> paper = game.As<MakePaperPopup>();
    Tap(paper->bar->Get<SecondScrollView>()->content->Child(0)->Child(0));
    AwaitHand(game->handTip);
    Press(paper->paintTool->node());
    const Vec2 middle = ToScreen(paper->check->node()->Position());
    // Twelve rows come out, at -170, -140 and so on up to 160, since 190 would pass the limit.
    // Each gives a left and a right point, so the stroke crosses 460 pixels and then slants back
    // to the next row.
    std::vector<Vec2> rows;  // To and fro over the whole paper, and a little beyond it.
    for (float y = -170; y <= 170; y += 30) {
      rows.push_back(middle + Vec2(-230, y));
      rows.push_back(middle + Vec2(230, y));
    }
    Scribble(rows, [paper] { return !paper->paintTool->drager()->IsHeld(); });
    Release();
  }
  void Carry() { CarryAsShown(); }
  void TapIt() { TapAsShown(); }
};

TEST_P(WatcherTest, StandsClearAndCheersTheFirstSuccess) {
  ASSERT_TRUE(Tavi()) << "no one watches";
  // Index 0 is the idle and 1 the cheer. The idle must be checked before the success, or a cheer
  // already running would pass for an answer.
  EXPECT_EQ(Tavi()->AnimIndex(), 0) << "she waits, idle, until the child has done something";
  GetParam().firstSuccess(*this);
  EXPECT_TRUE(RunUntil([this] { return Tavi()->AnimIndex() == 1; }, 8)) << "Tavi never cheered";
}

// The last argument names each case after its popup, so a failure reads as
// EveryGame/WatcherTest.StandsClearAndCheersTheFirstSuccess/MakeSteakPopup. Such names must be
// unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    EveryGame, WatcherTest,
    testing::Values(Game{"MakePosionPopup", &WatcherTest::Carry}, Game{"MakeHolyWaterPopup", &WatcherTest::TapIt},
                    Game{"MakeConchPopup", &WatcherTest::TapIt}, Game{"MakeChairPopup", &WatcherTest::Carry},
                    Game{"MakeSteakPopup", &WatcherTest::Carry}, Game{"MakePaperPopup", &WatcherTest::PaintOnePicture},
                    Game{"MakeLadderPopup", &WatcherTest::Carry}),
    [](const testing::TestParamInfo<Game>& info) { return info.param.name; });

}  // namespace
}  // namespace tavi::Level5
