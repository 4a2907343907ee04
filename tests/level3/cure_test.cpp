// The leg game, played as the hands show it, up to the wand, which a child snatches up and sweeps away at once.

#include <gmock/gmock.h>

#include "level3/cure/make_cure_leg_popup.h"
#include "support/hand_follower.h"
#include "tools/drag/canvas_drag.h"
#include "tools/drag/collision_trigger_tool.h"

namespace tavi::Level3 {
namespace {

class CureLegTest : public HandFollower<MakeCureLegPopup> {
 protected:
  CureLegTest() : HandFollower("MakeCureLegPopup") {}

  Ref<CollisionTriggerTool> Tool(const std::string& name) const {
    return game->InBottom(name)->Get<CollisionTriggerTool>();
  }
  void PlayToTheWand() {
    RubAsShown(Tool("ScannerTool"));
    TapAsShown(2);  // A pack, then the tick.
    RubAsShown(Tool("IceSpot/IceTool"));
    CarryAsShown();  // The brush to the bottle.
    RubAsShown(Tool("BrushTool"));
    AwaitHand(game->handTip);
  }
  /// A point on the screen as the picture is drawn, from its top.
  static Vec2 Drawn(float x, float y) { return {x, kScreenHeight - y}; }
};

TEST_F(CureLegTest, TheWandGrabbedAndSweptAtOnceStaysUnderTheFinger) {
  PlayToTheWand();
  const Ref<Node> wand = game->InBottom("WandTool");
  const Ref<CanvasDrag> drag = wand->Get<CanvasDrag>();
  const Vec2 medicine = ToScreen(game->InBg("hurt/medicine")->Position());
  // On the stick, lower on it, and on the star.
  for (const Vec2& grab : {Drawn(598, 1075), Drawn(612, 1040), Drawn(630, 965)}) {
    RunFor(1);
    const Vec2 rest = ToScreen(wand->Position());
    Press(grab);
    ASSERT_TRUE(drag->IsHeld()) << grab.x << "," << grab.y;
    // Quick strokes of 15 design pixels a frame, towards the hurt.
    const Vec2 way = glm::normalize(medicine - grab) * 15.f;
    for (int stroke = 1; stroke <= 12; ++stroke) {
      MoveTo(grab + way * static_cast<float>(stroke));
      const float moved = glm::distance(ToScreen(wand->Position()), rest);
      ASSERT_LE(moved, 15.f * static_cast<float>(stroke) + 1)
          << "the wand leapt from under the finger, grabbed at " << grab.x << "," << grab.y << ", stroke " << stroke;
    }
    Release();
  }

  // Snatched once more and rubbed over the medicine, it does its work.
  RunFor(1);
  Press(Drawn(598, 1075));
  MoveTo(medicine + (Drawn(598, 1075) - ToScreen(wand->Position())), 12);
  EXPECT_TRUE(Rub(8, [drag] { return !drag->IsHeld(); })) << "the medicine was never charged";
  Release();
}

}  // namespace
}  // namespace tavi::Level3
