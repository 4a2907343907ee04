// The pencil game's bar of brow styles: its column starts at the tray's top and scrolls down to its last style.

#include <gmock/gmock.h>

#include "frame/widgets/second_scroll_view.h"
#include "level2/steam/make_steam_popup.h"
#include "levelframe/ui/choice.h"
#include "support/hand_follower.h"

namespace tavi::Level2 {
namespace {

class BrowBarTest : public HandFollower<MakeSteamPopup> {
 protected:
  BrowBarTest() : HandFollower("MakeEyebrowPopup") {}

  /// The bar as the game slides it in once the pencil is made.
  void SlideInTheBar() {
    RunFor(1);
    Choice::SlideIn(*game->eyebrowBar->Get<SecondScrollView>(), {.scale = 1});
    RunFor(2);
  }
  Rect Window() const { return Named("Viewport")->WorldRect(); }
};

TEST_F(BrowBarTest, TheFirstStyleShowsWholeAndTheLastScrollsIntoView) {
  SlideInTheBar();
  const Rect first = Named("icon_1")->WorldRect(), last = Named("icon_15")->WorldRect();
  EXPECT_LE(first.Max().y, Window().Max().y + 1e-3f) << "under the tray's top";
  EXPECT_GE(first.Min().y, Window().Min().y);
  EXPECT_LT(last.Min().y, Window().Min().y) << "below the window, to scroll to";

  for (int pull = 0; pull < 4; ++pull) {
    Drag(ToScreen(Window().Center() - Vec2(0, Window().height * 0.4f)),
         ToScreen(Window().Center() + Vec2(0, Window().height * 0.4f)));
    RunFor(1);
  }
  EXPECT_GE(Named("icon_15")->WorldRect().Min().y, Window().Min().y - 1e-3f) << "the last style, whole";
}

}  // namespace
}  // namespace tavi::Level2
