/*
 * Checks the two moves of choosing from a bar: the icons sliding into place, and a copy of the
 * chosen picture flying to where it belongs. The fixture builds a hidden bar with two sets of
 * icons and leaves one dish switched on, so that a test can see the slide clear it. Times are
 * checked just before and just after a move should end, so a changed duration shows up here.
 */
#include "levelframe/ui/choice.h"

#include <gmock/gmock.h>

#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/toggle.h"
#include "frame/pages/block_layer.h"
#include "frame/widgets/second_scroll_view.h"
#include "support/game_test.h"

namespace tavi {
namespace {

class ChoiceTest : public GameTest {
 protected:
  /// A game's own bar, hidden, with two sets of icons: the dishes at 100 pixels, the toppings at 0, not yet shown.
  void SetUp() override {
    Make(R"(
      name: Canvas
      Canvas: {}
      children:
        - name: Bar
          scale: 0
          SecondScrollView: {content: Dishes}
          children:
            - name: Dishes
              position: [100, 20]
              children:
                - name: Icons
                  ToggleGroup: {allowSwitchOff: true}
                  children:
                    - {name: dish1, size: [96, 96], Image: {}, Toggle: {}}
                    - {name: dish2, size: [96, 96], Image: {}, Toggle: {}}
            - {name: Toppings, active: false, children: [{name: Icons, children: [{name: salt, Toggle: {}}]}]}
    )");
    Step();
    On<Toggle>("dish2")->SetOn(true);  // chosen the last time the bar was shown
    bar = On<SecondScrollView>("Bar");
  }

  // The block is a layer somewhere under the root, so finding one at all means that input is held
  // back.
  static bool IsBlocked() { return static_cast<bool>(Node::Root().InChildren<BlockLayer>()); }

  Ref<SecondScrollView> bar;
};

TEST_F(ChoiceTest, AGamesOwnBarSlidesItsIconsInWithNoneChosen) {
  const Tween slide = Choice::SlideIn(*bar, {.offset = 875});
  // The call itself sets the scale and the starting place, before any frame runs. Dishes rests at
  // x 100, so an offset of 875 starts it at 975.
  EXPECT_EQ(Named("Bar")->LocalScale(), Vec3(0.8f));
  EXPECT_NEAR(Named("Dishes")->LocalPosition().x, 975, 1e-3f);
  EXPECT_FALSE(On<Toggle>("dish2")->IsOn());
  // The slide must still run at 1.1 seconds and be over at 1.3.
  RunFor(1.1f);
  EXPECT_TRUE(slide.IsPlaying());
  RunFor(0.2f);
  EXPECT_FALSE(slide.IsPlaying());
  EXPECT_EQ(Named("Dishes")->LocalPosition(), Vec3(100, 20, 0));

  // Another set comes into the same bar, from the left.
  Choice::SlideIn(*bar, {.scale = 1, .content = Named("Toppings")});
  // The new content becomes the bar's own and is switched on. With no offset given it starts 875
  // to the left of its resting x of 0.
  EXPECT_EQ(bar->content, Named("Toppings"));
  EXPECT_TRUE(Named("Toppings")->IsActive());
  EXPECT_NEAR(Named("Toppings")->LocalPosition().x, -875, 1e-3f);
  RunFor(1.3f);
  EXPECT_EQ(Named("Toppings")->LocalPosition().x, 0);
  EXPECT_EQ(Named("Bar")->LocalScale(), Vec3(1));
}

TEST_F(ChoiceTest, AChoiceFliesTheIconsPictureOrTheOneItIsGiven) {
  DefineSprite("dish", Pixels(8, 8, {255, 0, 0, 255}));
  DefineSprite("decoration", Pixels(8, 8, {0, 255, 0, 255}));
  Make("{name: Copy, active: false, SpriteRenderer: {}}");
  // The picture sits on a child named Icon, while dish1's own Image has no sprite, so the flight
  // must look at the child.
  Make("{name: Icon, Image: {sprite: dish}}", Named("dish1"));
  const Ref<Node> copy = Named("Copy");
  const Ref<SpriteRenderer> look = copy->Get<SpriteRenderer>();

  struct Case {
    SpritePtr given;
    std::string shown;
  };
  // With no sprite given the icon's own picture flies; a given one takes its place. The same copy
  // serves both cases, so the first flight must leave it hidden and ready for the second.
  for (const auto& [given, shown] : {Case{nullptr, "dish"}, Case{Sprite::Find("decoration"), "decoration"}}) {
    Routines::Start(*bar, Choice::Fly(Named("dish1"), copy, {1, 2, 0}, 0.3f, given));
    Step();
    EXPECT_TRUE(copy->IsActive());
    ASSERT_TRUE(look->sprite);
    EXPECT_EQ(look->sprite->name, shown);
    EXPECT_TRUE(IsBlocked()) << "no second choice while one flies";
    RunFor(0.35f);
    EXPECT_FALSE(copy->IsActive());
    EXPECT_EQ(copy->Position(), Vec3(1, 2, 0));
    EXPECT_FALSE(IsBlocked());
  }
}

}  // namespace
}  // namespace tavi
