/*
 * Plays the decorating popup by touch and checks what ends up on the item: strokes, background,
 * pattern and stickers. The fixture registers a small popup as a template, and each test shows it,
 * waits for the pens to slide in and then taps the groups of the first bar. Which group is out
 * decides what a finger on the item does, so the order of taps matters throughout. Results are
 * read from the painter's pixels, the material, the sprites and the sounds played.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/image.h"
#include "frame/popups/dialogs.h"
#include "levelframe/screens/decorate_popup.h"
#include "support/game_test.h"
#include "tools/paint/render_texture_painter.h"
#include "tools/sprite/sprite_drag.h"

namespace tavi {
namespace {

using testing::Contains;
using testing::Not;

/// A group of so many icons in a row, each a well with a picture.
std::string Icons(const std::string& group, int count) {
  // The indentation must match the SecondIcons children at the end of the fixture's template,
  // since this text is joined on right there.
  std::string yaml = "          - name: " + group + "\n            anchors: [0, 0.5]\n            pivot: [0, 0.5]\n" +
                     "            size: [" + std::to_string(count * 45) + ", 45]\n            children:\n";
  for (int i = 0; i < count; ++i) {
    // The centres lie 45 apart, as wide as an icon, so the icons touch without overlapping: 22,
    // 67, 112 and so on. The inner picture takes no hits, which leaves the tap to the button
    // around it.
    yaml += "              - {name: i" + std::to_string(i) + ", size: [45, 45], position: [" +
            std::to_string(22 + 45 * i) +
            ", 0], Image: {}, ToolIconButton: {}, children: [{name: Icon, size: [40, 40], Image: {sprite: " +
            "ui/buttons#play, hit: false}}]}\n";
  }
  return yaml;
}

/// A red item of 200 by 200 pixels in the middle of the screen, all of it the drawing and drop area, with a first bar
/// along the bottom.
class DecorateTest : public GameTest {
 protected:
  // The popup is only defined here, not shown, so that a test can still change its fields between
  // showing it and using it.
  DecorateTest() {
    Make("{name: Canvas, tag: Canvas, Canvas: {}}");
    DefineSprite("red", Pixels(200, 200, {255, 0, 0, 255}));
    // At a scale of 100 the area's 2 by 2 units cover 200 by 200 pixels, the same as the red
    // sprite and the paint canvas. Its edges are thus 100 pixels from the middle, which the tests'
    // offsets rely on.
    std::string yaml = R"(
use: PopupFrame
BaseDecoratePopupController: {mask: Mask, container: Container, colorMat: Container/Content/Item/BaseDisplay}
children:
  - name: Container/Content
    children:
      - name: Item
        scale: 100
        BaseDecorateItem: {}
        children:
          - {name: BaseDisplay, SpriteRenderer: {sprite: red, material: {shader: levelframe/hue.frag}}}
          - {name: Pattern, SpriteRenderer: {}}
          - name: Paint
            RenderTexturePainter:
              {isAutoInit: true, useSourceTexSize: false, canvasWidth: 200, canvasHeight: 200, brushScale: 6}
          - {name: Area, layer: UI, BoxCollider: {size: [2, 2]}}
          - {name: StickerContainer, position: [0, -1]}
      - name: BottomUI
        children:
          - name: ScrollBar
            position: [0, -380]
            size: [700, 60]
            children:
              - name: Viewport
                anchors: stretch
                children: [{name: Content, anchors: [0, 0.5], pivot: [0, 0.5], size: [700, 60]}]
          - name: FirstBar
            children:
              - {name: Pens, position: [-300, -480], size: [90, 90], Image: {}, ToolIconButton: {}}
              - {name: Paints, position: [-150, -480], size: [90, 90], Image: {}, ToolIconButton: {}}
              - {name: Patterns, position: [0, -480], size: [90, 90], Image: {}, ToolIconButton: {}}
              - {name: Stickers, position: [150, -480], size: [90, 90], Image: {}, ToolIconButton: {}}
              - {name: Clear, position: [300, -480], size: [90, 90], Image: {}, ToolIconButton: {}}
      - name: SecondIcons
        children:
)";
    // Fifteen pens and fifteen colours make 14 the last index, the preset that the popup opens
    // with.
    yaml += Icons("PencilIcons", 15) + Icons("ColorIcons", 15) + Icons("PatternIcons", 3) + Icons("StickerIcons", 2);
    yaml += R"(
      - {name: HandUITip, active: false, sprite: ui/hints#hand, position: [-40, 0]}
      - {name: CloseBtn, use: PictureButton, sprite: ui/buttons#cross, position: [312, 504]}
)";
    DefineTemplate("Decoration", yaml);
  }

  // The pens being the shown group does not mean that they have arrived, so the slide gets another
  // 1.5 seconds before anything is tapped. The item is set only here, so a test that shows the
  // popup itself must set it too.
  void Open() {
    popup = BasePopUp::Show<BaseDecoratePopupController>("Decoration");
    ASSERT_TRUE(RunUntil([this] { return popup->ShownGroup() == popup->pencilIcons; }, 4));
    RunFor(1.5f);
    item = popup->baseDecorateItem;
  }
  // The group is a button of the first bar, and its icons need 1.5 seconds to slide in before one
  // can be tapped. The icon counts from 0.
  void Choose(const std::string& group, int icon) {
    Tap(Named(group));
    RunFor(1.5f);
    Tap(popup->ShownGroup()->Child(icon));
    RunFor(0.1f);
  }
  // Stickers are children in the order they were made, so the highest index is the newest.
  Ref<Node> Sticker(int index) const { return item->stickerContainer->Child(index); }
  // Counts the pixels with any paint at all. A stroke over old paint adds little or nothing, so
  // tests that look for new drawing must aim at bare places.
  int Painted() const {
    return static_cast<int>(std::ranges::count_if(item->mainPaint->renderTexture()->ReadPixels().data,
                                                  [](Rgba pixel) { return pixel.a > 0; }));
  }
  /// A screen point so far from the item's middle.
  Vec2 OnItem(Vec2 offset) const { return PointOf(item->node()) + offset; }

  Ref<BaseDecoratePopupController> popup;
  Ref<BaseDecorateItem> item;
};

TEST_F(DecorateTest, OpensWithThePensOutPenColourZeroTheLastBackgroundAndNoPattern) {
  Open();
  EXPECT_EQ(item->mainPaint->paintType, RenderTexturePainter::PaintType::DrawLine);
  EXPECT_EQ(item->mainPaint->penColor, decorate::PenColor(0));
  // Hue 0 and saturation 1 are those of preset 14.
  EXPECT_FLOAT_EQ(popup->colorMat->GetFloat("_Hue"), 0);
  EXPECT_FLOAT_EQ(popup->colorMat->GetFloat("_Saturation"), 1);
  EXPECT_FALSE(item->pattern->sprite);
  EXPECT_TRUE(popup->handTip && popup->handTip->IsActive()) << "the hand shows how to draw";
  for (const Ref<Node> group : {popup->colorIcons, popup->patternIcons, popup->stickerIcons}) {
    EXPECT_FALSE(group->IsActiveSelf()) << group->name;
  }
  Choose("Pens", 7);
  EXPECT_EQ(item->mainPaint->penColor, decorate::PenColor(7));
  // Choosing another pen keeps the hand; it takes a different group to remove it.
  EXPECT_TRUE(popup->handTip);
  Tap(Named("Paints"));
  EXPECT_FALSE(popup->handTip) << "another group sends the hand away";
}

// The colour material turns the background round the colour wheel, as each preset says: pure red becomes white with
// no saturation, grey with little value, and so on.
TEST_F(DecorateTest, TheBackgroundTakesEachPresetsHueSaturationAndValue) {
  Open();
  struct Case {
    int preset;
    Color seen;
  };
  for (const Case& shown : {Case{14, {1, 0, 0, 1}}, Case{0, {1, 1, 1, 1}}, Case{2, {0.34f, 0.34f, 0.34f, 1}},
                            Case{3, {0, 0.63f, 0.556f, 1}}, Case{6, {0, 0.733f, 1, 1}}, Case{10, {0.033f, 1, 0, 1}}}) {
    SCOPED_TRACE(shown.preset);
    Choose("Paints", shown.preset);
    // The point is 60 pixels from the middle each way, well inside the item's edge at 100.
    EXPECT_TRUE(Screenshot().Shows(OnItem({60, -60}), shown.seen));
  }
}

// Of the pictures in the raw folder only the patterns count from 1. All three read level 2's patterns here, of which
// there is no 0.
TEST_F(DecorateTest, OnlyPatternPicturesCountFromOne) {
  // Shown without Open, because the paths must be replaced before the first picture is read.
  popup = BasePopUp::Show<BaseDecoratePopupController>("Decoration");
  popup->patternPath = popup->baseColorPath = popup->stickerPath = "decorate/pattern";
  ASSERT_TRUE(RunUntil([this] { return popup->ShownGroup() == popup->pencilIcons; }, 4));
  RunFor(1.5f);
  item = popup->baseDecorateItem;
  // Kept to tell a newly loaded background from the one the item began with.
  const SpritePtr red = item->baseDisplay->sprite;
  // Pattern icon 0 reads picture 1, while icon 0 of the paints and of the stickers reads picture
  // 0, which does not exist.
  Choose("Patterns", 0);
  RunFor(0.2f);
  EXPECT_TRUE(item->pattern->sprite);
  Choose("Paints", 1);
  RunFor(0.2f);
  EXPECT_TRUE(item->baseDisplay->sprite);
  EXPECT_NE(item->baseDisplay->sprite, red);
  Choose("Paints", 0);
  RunFor(0.2f);
  EXPECT_FALSE(item->baseDisplay->sprite) << "a missing picture leaves none";
  Choose("Stickers", 0);
  Tap(popup->stickerIcons->Child(1));
  RunFor(0.3f);
  // A sticker is made even when its picture is missing, so the second one has index 1.
  EXPECT_FALSE(Sticker(0)->Get<SpriteRenderer>()->sprite);
  EXPECT_TRUE(Sticker(1)->Get<SpriteRenderer>()->sprite);
}

TEST_F(DecorateTest, TheTwentyFirstStickerIsRefusedAFifthOfASecondLaterUntilOneHasGone) {
  Open();
  Tap(Named("Stickers"));
  RunFor(1.5f);
  const Ref<Node> icon = popup->stickerIcons->Child(1);
  // The taps follow one another without a wait, so the limit must count stickers still on their
  // way in.
  for (int sticker = 0; sticker < BaseDecoratePopupController::kMaxStickers; ++sticker) Tap(icon);
  RunFor(0.5f);
  ASSERT_EQ(item->stickerContainer->ChildCount(), 20);
  EXPECT_TRUE(Near(Sticker(0)->LocalScale(), Vec3(0.8f)));
  SoundsPlayed().clear();
  // The error must not sound by 0.15 seconds but must have sounded by 0.25.
  Tap(icon);
  RunFor(0.15f);
  EXPECT_THAT(SoundsPlayed(), Not(Contains("UI/Error")));
  RunFor(0.1f);
  EXPECT_THAT(SoundsPlayed(), Contains("UI/Error"));
  EXPECT_EQ(item->stickerContainer->ChildCount(), 20);

  // Dragged off the item it turns grey and shivers, back on it is white again, and dropped off it goes.
  const Ref<Node> top = Sticker(19);
  const Ref<SpriteRenderer> look = top->Get<SpriteRenderer>();
  Press(PointOf(top) + Vec2(12, -12));
  // The item ends 100 pixels above its middle, so 300 is well outside.
  MoveTo(OnItem({0, 300}), 10);
  RunFor(0.2f);
  EXPECT_EQ(look->color, (Color{0.6f, 0.6f, 0.6f, 1}));
  MoveTo(OnItem({30, 0}), 10);
  RunFor(0.2f);
  EXPECT_EQ(look->color, Color::White());
  // Only the size matters here, so a sticker mirrored in x passes too.
  EXPECT_NEAR(std::abs(top->LocalScale().x), 0.8f, 1e-3f);
  MoveTo(OnItem({0, 300}), 10);
  Release();
  RunFor(0.5f);
  EXPECT_TRUE(top) << "still shrinking";
  SoundsPlayed().clear();
  Tap(icon);
  RunFor(0.25f);
  EXPECT_THAT(SoundsPlayed(), Contains("UI/Error")) << "a sticker on its way out still counts";
  EXPECT_TRUE(RunUntil([&] { return !top; }, 1));
  // Now that the dropped sticker is really gone there are 19, and this tap makes the twentieth
  // again.
  Tap(icon);
  RunFor(0.5f);
  EXPECT_EQ(item->stickerContainer->ChildCount(), 20);
}

TEST_F(DecorateTest, ThePensDrawOnlyOnTheItemAndStickersMoveOnlyWhenThePensAreAway) {
  Open();
  Drag(OnItem({-200, 300}), OnItem({200, 300}));
  RunFor(0.1f);
  EXPECT_EQ(Painted(), 0) << "off the item";
  Drag(OnItem({-60, 0}), OnItem({60, 0}));
  RunFor(0.1f);
  // The first stroke must paint something, or the later check that the count stays the same would
  // prove nothing.
  const int line = Painted();
  EXPECT_GT(line, 0);

  Tap(Named("Stickers"));
  RunFor(1.5f);
  Tap(popup->stickerIcons->Child(0));
  RunFor(0.5f);
  // This stroke runs 40 pixels above the first, over bare canvas, so any drawing would raise the
  // count.
  Drag(OnItem({-60, 40}), OnItem({60, 40}));
  RunFor(0.1f);
  EXPECT_EQ(Painted(), line) << "no drawing without the pens";
  const Vec3 made = Sticker(0)->Position();
  Drag(PointOf(Sticker(0)) + Vec2(12, -12), OnItem({60, -60}));
  RunFor(0.3f);
  EXPECT_GT(glm::distance(Sticker(0)->Position(), made), 0.1f) << "moved, and stays on the item";

  Tap(Named("Pens"));
  RunFor(1.5f);
  // Read again after the move, since the sticker now rests somewhere else.
  const Vec3 place = Sticker(0)->Position();
  Drag(PointOf(Sticker(0)) + Vec2(-12, 12), OnItem({-50, 50}));
  RunFor(0.3f);
  EXPECT_TRUE(Near(Sticker(0)->Position(), place)) << "with the pens out, a sticker stays put";
}

// The question sits over the item, and the press that answers it once drew under it.
TEST_F(DecorateTest, NothingIsDrawnWhileDeleteItAsksAndOnlyYesClears) {
  Open();
  Drag(OnItem({-60, 0}), OnItem({60, 0}));
  Tap(Named("Stickers"));
  RunFor(1.5f);
  Tap(popup->stickerIcons->Child(0));
  // The pens have to be out again, as nothing can be drawn without them and the checks below would
  // pass for the wrong reason.
  Tap(Named("Pens"));
  RunFor(1.5f);
  const int line = Painted();
  ASSERT_GT(line, 0);

  // Opens the question and returns the button for the given answer without tapping it, so each
  // test step can press it in its own way.
  const auto ask = [this](const char* answer) {
    Tap(Named("Clear"));
    RunFor(1);
    EXPECT_TRUE(popup->IsAsking());
    return ConfirmPopUpController::instance->node()->Find(std::string("Container/Content/") + answer);
  };
  // A child's finger slides as it presses, here over the item.
  const Ref<Node> no = ask("NoButton");
  // First a whole stroke over the item beside the buttons, then a press that begins on No, strays
  // over the item and comes back before it lifts. Neither may paint, and the second must still
  // count as an answer.
  Drag(OnItem({-40, 40}), OnItem({40, -40}));
  Press(no);
  MoveTo(OnItem({0, 60}), 10);
  MoveTo(no, 10);
  Release();
  EXPECT_TRUE(RunUntil([this] { return !popup->IsAsking(); }, 3));
  EXPECT_EQ(Painted(), line) << "No keeps the drawing, and nothing was drawn while asking";
  EXPECT_EQ(item->stickerContainer->ChildCount(), 1);

  // Nor does a finger that comes down while the answer is on its way, and is still down when the question has gone.
  Tap(ask("YesButton"));
  // The finger comes down before the question has closed and moves on after it, so the painter
  // must not take up a press that began under the question.
  Press(OnItem({0, 60}));
  MoveTo(OnItem({60, 0}), 10);
  EXPECT_TRUE(RunUntil([this] { return !popup->IsAsking(); }, 3));
  MoveTo(OnItem({-50, -50}), 10);
  Release();
  RunFor(0.2f);
  // Zero shows both that Yes wiped the old line and that the held finger added nothing.
  EXPECT_EQ(Painted(), 0);
  EXPECT_EQ(item->stickerContainer->ChildCount(), 0);
}

TEST_F(DecorateTest, ItIsOverOnceDrawnOnColouredPatternedAndGivenASticker) {
  Open();
  Drag(OnItem({-60, 0}), OnItem({60, 0}));
  Choose("Paints", 3);
  Choose("Patterns", 1);
  // Three of the four are done here, and the sticker alone completes the set.
  EXPECT_FALSE(popup->IsOver());
  Choose("Stickers", 0);
  EXPECT_TRUE(popup->IsOver());
}

}  // namespace
}  // namespace tavi
