// The paper game's pictures: big enough for a small finger, and one chosen at a time.

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/ui/graphic.h"
#include "engine/ui/toggle.h"
#include "frame/widgets/second_scroll_view.h"
#include "level5/paper/make_paper_popup.h"
#include "support/hand_follower.h"

namespace tavi::Level5 {
namespace {

// Opens the paper popup and checks its row of pictures by their size on screen and by their
// toggles. Icons digs the row out of the scroll view, and ChosenCount counts the toggles that are
// on.
class PaperTest : public HandFollower<MakePaperPopup> {
 protected:
  PaperTest() : HandFollower("MakePaperPopup") { RunFor(2); }  // The pictures slide in.

  Ref<Node> Icons() const { return game->bar->Get<SecondScrollView>()->content->Child(0); }
  int ChosenCount() const {
    const auto toggles = Icons()->AllInChildren<Toggle>();
    return static_cast<int>(std::ranges::count_if(toggles, [](const Ref<Toggle>& icon) { return icon->IsOn(); }));
  }
};

TEST_F(PaperTest, EveryPictureIsAtLeast96PixelsAcrossOnScreen) {
  ASSERT_EQ(Icons()->ChildCount(), 15);
  for (int number = 0; number < Icons()->ChildCount(); ++number) {
    const Ref<Node> icon = Icons()->Child(number);
    const Ref<Graphic> well = icon->Get<Graphic>();
    // The touch area is in the picture's own units, so the world scale and then the pixels per
    // unit turn it into screen pixels. The smaller side decides: 120 by 90 would fail.
    const Vec2 size = well->HitRect().Size() * Vec2(icon->WorldScale()) * kPixelsPerUnit;
    EXPECT_GE(std::min(size.x, size.y), 96) << icon->name;
  }
}

TEST_F(PaperTest, ASecondChoiceTakesTheMarkFromTheFirst) {
  Tap(Icons()->Child(0));
  RunFor(1);
  EXPECT_EQ(ChosenCount(), 1);
  Tap(Icons()->Child(6));
  RunFor(1);
  EXPECT_EQ(ChosenCount(), 1);
  EXPECT_TRUE(Icons()->Child(6)->Get<Toggle>()->IsOn());
}

}  // namespace
}  // namespace tavi::Level5
