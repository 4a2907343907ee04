/*
 * Posts pointer and key events and checks what the game sees of them step by step. Posted events
 * wait for a step to take them up, and Trace spells each step in letters, with _ for a held
 * pointer and a dot for an idle one. Modal layers, which stand between the device and the game,
 * are tested in the same way.
 */
#include "engine/input/input.h"

#include "support/game_test.h"

namespace tavi {
namespace {

class InputTest : public GameTest {
 protected:
  /// A letter for what the game's pointer does in each step.
  std::string Trace(int steps) {
    std::string trace;
    for (int i = 0; i < steps; ++i) {
      Step();
      const PointerState& pointer = Input::Pointer();
      if (pointer.pressed) trace += 'P';
      if (pointer.moved) trace += 'M';
      if (pointer.released) trace += pointer.cancelled ? 'C' : 'R';
      if (!pointer.pressed && !pointer.moved && !pointer.released) trace += pointer.held ? '_' : '.';
    }
    return trace;
  }
};

TEST_F(InputTest, ABurstIsSpreadOverStepsWithItsMovesMerged) {
  Input::PostMove({1, 1});
  Input::PostPress({10, 10});
  Input::PostMove({20, 10});
  Input::PostMove({30, 10});
  Input::PostRelease();
  Input::PostPress({500, 500});
  // The move to (1, 1) goes into the step of the press and shows no M; the two later moves merge
  // into a delta of 20. The release has a step to itself, before the pointer jumps to the next
  // press.
  EXPECT_EQ(Trace(2), "PM");
  EXPECT_EQ(Input::Pointer().delta, Vec2(20, 0));
  EXPECT_EQ(Trace(1), "R");
  EXPECT_EQ(Input::Pointer().position, Vec2(30, 10));
  EXPECT_EQ(Trace(2), "P_");
  Input::PostMove({500, 500});
  EXPECT_EQ(Trace(1), "_");
}

TEST_F(InputTest, LosingTheFocusEndsThePressOnce) {
  Input::PostPress({10, 10});
  Input::PostFocus(false);
  // Arrives when the press is already cancelled, so it must not end it a second time.
  Input::PostRelease();
  EXPECT_EQ(Trace(3), "PC.");
}

TEST_F(InputTest, AModalLayerTakesThePointerAndKeepsThePressThatClosesIt) {
  const Ref<Node> layer = Node::Create("Dialog");
  Press({10, 10});
  Input::AddModal(layer);
  EXPECT_EQ(Trace(2), "C.");
  Release();
  Input::PostPress({20, 20});
  EXPECT_EQ(Trace(1), ".");
  EXPECT_TRUE(Input::DevicePointer().pressed);

  DestroyNow(layer);
  Input::PostMove({40, 40});
  // This press began under the layer, so the game sees neither its move nor its release, although
  // the layer is gone.
  Input::PostRelease();
  Input::PostPress({20, 20});
  EXPECT_EQ(Trace(3), "..P");
}

TEST_F(InputTest, TheBackKeyGoesToTheTopLayerAlone) {
  const Ref<Node> lower = Node::Create("Lower"), upper = Node::Create("Upper");
  Input::AddModal(lower);
  Input::AddModal(upper);
  PressBack();
  EXPECT_TRUE(Input::BackPressed(Node::Create("Button", upper)));
  DestroyNow(upper);
  // Closing the upper layer must not hand the same key press on to the lower one or to the game.
  EXPECT_FALSE(Input::BackPressed(lower));
  EXPECT_FALSE(Input::BackPressed());

  lower->SetActive(false);
  PressBack();
  EXPECT_TRUE(Input::BackPressed());
  Step();
  EXPECT_FALSE(Input::BackPressed());
}

}  // namespace
}  // namespace tavi
