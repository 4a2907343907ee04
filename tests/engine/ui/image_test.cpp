/*
 * Draws images over a black background and reads single pixels of the captured screen back as
 * letters, so that a whole picture is compared as one short string. The sprites are painted in
 * code with bands of known width, which lets the expected letter at a place be worked out from the
 * image's size. The last test checks sizes instead of pixels.
 */
#include "engine/ui/image.h"

#include "engine/graphics/graphics.h"
#include "engine/scene/loader.h"
#include "engine/ui/mask.h"
#include "ui_test.h"

namespace tavi {
namespace {

class ImageTest : public UiTest {
 protected:
  // The children are appended to a finished list item, so the text passed in has to begin with a
  // line break.
  void ShowOnBlack(const std::string& children) {
    Show("- {name: Back, anchors: stretch, Image: {color: [0, 0, 0]}}" + children);
  }

  /// 40 pixels square: a red frame of 10 round a middle of the given colour.
  static std::shared_ptr<Sprite> Framed(Rgba middle) {
    Pixels pixels(40, 40, {255, 0, 0, 255});
    for (int y = 10; y < 30; ++y) {
      for (int x = 10; x < 30; ++x) pixels.At(x, y) = middle;
    }
    // Copying the created sprite gives the tests an object they may still change, as one does with
    // border.
    return std::make_shared<Sprite>(*Sprite::Create(Texture::FromPixels(std::move(pixels))));
  }

  /// A letter for the colour at each place: r, g, b, "." for black and "~" for a blend.
  static std::string ColorsAt(std::initializer_list<Vec2> places) {
    const Pixels screen = Graphics::CaptureScreen();
    std::string letters;
    for (const Vec2& place : places) {
      const glm::ivec2 point = At(place.x, place.y);
      const auto [r, g, b, a] = screen.At(point.x, point.y);
      // Red is tested first, so white would also read as r. The alpha value plays no part.
      letters += r > 240 ? 'r' : g > 240 ? 'g' : b > 240 ? 'b' : r + g + b < 16 ? '.' : '~';
    }
    return letters;
  }

  static constexpr Rgba kGreen{0, 255, 0, 255};
};

TEST_F(ImageTest, StretchesSlicesOrKeepsItsShape) {
  ShowOnBlack("\n- {name: A, size: [400, 200], Image: {}}");
  const auto across = [] { return ColorsAt({{-205, 0}, {-195, 0}, {-170, 0}, {-80, 0}, {0, 80}, {0, 95}}); };
  const std::shared_ptr<Sprite> sprite = Framed(kGreen);
  On<Image>("A")->SetSprite(sprite);
  // Stretched to 400 by 200, the frame is 100 wide at the sides and 50 high at top and bottom, so
  // x -170 is still red and x -80 is green.
  EXPECT_EQ(across(), ".rrgrr");
  On<Image>("A")->preserveAspect = true;
  // Keeping the shape leaves a 200 pixel square, so the first three places fall outside it.
  EXPECT_EQ(across(), "...rrr");
  On<Image>("A")->preserveAspect = false;
  sprite->border = Vec4(10);
  // With a border of 10 the frame keeps its thickness: -195 lies 5 inside the edge and is red,
  // -170 lies 30 inside and is green. The change shows without setting the sprite again.
  EXPECT_EQ(across(), ".rgggr");
}

TEST_F(ImageTest, FillingCropsThePictureAndWithAMaskItsChildren) {
  ShowOnBlack(R"(
- name: A
  size: 200
  Image: {fillAmount: 0.4}
  children: [{name: B, position: [0, 90], size: [200, 10], Image: {color: [0, 0, 1]}}])");
  On<Image>("A")->SetSprite(Framed(kGreen));
  // At 0.4 the picture covers 80 of 200, from the left x -100 to -20, which holds -25 but not 0 or
  // 25.
  const std::pair<Side, const char*> cases[] = {
      {Side::Left, "g..."}, {Side::Right, ".g.."}, {Side::Bottom, "..g."}, {Side::Top, "...g"}};
  for (const auto& [side, colors] : cases) {
    On<Image>("A")->fillFrom = side;
    EXPECT_EQ(ColorsAt({{-25, 0}, {25, 0}, {0, -25}, {0, 25}}), colors);
  }
  On<Image>("A")->fillFrom = Side::Left;
  EXPECT_EQ(ColorsAt({{-50, 90}, {50, 90}}), "bb");
  Named("A")->Add<RectMask>();
  EXPECT_EQ(ColorsAt({{-50, 90}, {50, 90}}), "b.");
}

TEST_F(ImageTest, AMaskCutsToItsShapeAndAGroupFades) {
  ShowOnBlack(R"(
- {name: Ring, size: 200, Image: {}, Mask: {}, children: [{name: B, size: 400, Image: {color: [0, 0, 1]}}]}
- {name: Group, position: [0, 400], CanvasGroup: {alpha: 0.5}, children: [{name: C, size: 50, Image: {}}]})");
  On<Image>("Ring")->SetSprite(Framed({}));
  // The ring is opaque from 50 to 100 off its centre. The blue child shows at 75, but neither in
  // the hole nor at 150, although it reaches to 200 itself.
  EXPECT_EQ(ColorsAt({{0, 0}, {75, 0}, {150, 0}, {0, 400}}), ".b.~");
}

TEST_F(ImageTest, OnlyAnImageAtNativeSizeFollowsItsSprite) {
  Show("- {name: Free, position: [5, 6], Image: {hit: false}}\n- {name: Sized, size: 90, Image: {}}");
  const SpritePtr square = Framed(kGreen), strip = Sprite::Create(square->texture, {0, 0, 30, 10}, {0, 1}, "strip");
  for (const SpritePtr& sprite : {square, strip}) {
    On<Image>("Free")->SetSprite(sprite);
    On<Image>("Sized")->SetSprite(sprite);
  }
  const Ref<Node> copy = Clone(Named("Free"), Named("Canvas"));
  // The copy has the box of the second sprite, so neither the first sprite nor the cloning turned
  // the size into a fixed one.
  EXPECT_EQ(copy->LocalRect(), strip->Box());
  EXPECT_TRUE(Near(copy->LocalPosition(), {5, 6, 0}));
  EXPECT_EQ(copy->Get<Image>()->hit, false);
  EXPECT_TRUE(Near(Named("Sized")->Size(), {90, 90}));
}

}  // namespace
}  // namespace tavi
