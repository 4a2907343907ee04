/*
 * Tests the painter surface and its completion checker by direct calls, with no tool or finger
 * between. Drawing is fed one place after another and EndDraw closes the stroke, on the painter
 * and on the checker alike. The painter's results are read from the screen or counted in its
 * texture, the checker's from its progress and the points still left. Places are given in screen
 * pixels, while check points are kept in scene units of 100 pixels.
 */
#include "engine/graphics/mesh_renderer.h"
#include "tools/paint_test.h"

namespace tavi {
namespace {

class PainterTest : public PaintTest {
 protected:
  /// A surface of 200 by 200 pixels in the middle of the screen.
  void Lay(const std::string& fields) {
    Open("{name: Surface, RenderTexturePainter: {isAutoInit: true, canvasWidth: 200, canvasHeight: 200, " + fields +
         "}}");
    painter_ = On<RenderTexturePainter>("Surface");
  }
  void Line(Vec2 from, Vec2 to, bool drawOutside = false) {
    // Two places make one stroke. EndDraw must follow, or the next line would be joined to the end
    // of this one.
    painter_->Drawing(At(from), {}, drawOutside);
    painter_->Drawing(At(to), {}, drawOutside);
    painter_->EndDraw();
  }
  // Counts the pixels that are not fully transparent, so it also finds paint that cannot be told
  // from the white screen.
  int Painted() const {
    return std::ranges::count_if(painter_->renderTexture()->ReadPixels().data, [](Rgba pixel) { return pixel.a > 0; });
  }

  Ref<RenderTexturePainter> painter_;
};

TEST_F(PainterTest, StrokesUncoverThePictureUprightWithEitherPen) {
  for (const std::string vector : {"true", "false"}) {
    SCOPED_TRACE(vector);
    Lay("sourceTexture: flag, penTex: pen, drawLerpDamp: 0, useVectorGraphic: " + vector);
    painter_->Drawing(At({0, 0}));
    painter_->EndDraw();
    // A single place is only the start of a stroke and leaves no mark.
    EXPECT_EQ(Painted(), 0);
    Line({-60, 60}, {60, 60});
    Line({-60, -60}, {0, -60});
    // The pen reaches 20 pixels to each side: the line at y 60 covers up to 80, so 75 is painted
    // and 85 is not. The lower line ends at x 0 and does not get to 60.
    EXPECT_TRUE(Sees({{{0, 75}, kRed}, {{-30, -60}, kBlue}, {{-75, -60}, kBlue}}));
    EXPECT_TRUE(Sees({{{0, 85}, kPaper}, {{0, 0}, kPaper}, {{60, -60}, kPaper}}));
    // The surface must be gone at once, because the next round lays another one under the same
    // name and looks it up by that name.
    DestroyNow(painter_);
  }
}

TEST_F(PainterTest, TheSurfaceFollowsItsNodeAndShowsOnlyInsideItsMask) {
  Pixels leftHalf(200, 200);
  for (int y = 0; y < 200; ++y) std::fill_n(&leftHalf.At(0, y), 100, Rgba{255, 255, 255, 255});
  DefineSprite("leftHalf", leftHalf);
  Lay("sourceTexture: flag, penTex: pen, maskTexture: leftHalf");
  painter_->node()->SetLocalScale(2);
  painter_->node()->SetLocalPosition({0, 1, 0});
  Line({-150, 200}, {150, 200});
  // Scaled by 2 and moved up by 100 pixels, the surface spans y -100 to 300 and the pen reaches
  // 40. The line at 200 thus covers 230 but not 250, and the mask cuts all that is right of the
  // middle.
  EXPECT_TRUE(Sees({{{-100, 230}, kRed}, {{-100, 250}, kPaper}, {{100, 200}, kPaper}}));
}

TEST_F(PainterTest, LinesHaveThePensOwnColourAndCanBeErased) {
  const Color orange{1, 0.5f, 0.25f, 1};
  Lay("paintType: DrawLine, brushScale: 10");
  painter_->penColor = orange;
  Line({-80, 0}, {80, 0});
  painter_->SetErase(true);
  Line({0, -50}, {0, 50});
  painter_->SetErase(false);
  painter_->penColor = kBlue;
  Line({50, -50}, {50, 50});
  // For lines the completed state fills nothing in; the erased gap stays open.
  painter_->ShowScribbleComplete();
  EXPECT_TRUE(Sees({{{-50, 0}, orange}, {{0, 0}, kPaper}, {{50, 0}, kBlue}, {{-50, 14}, kPaper}}));
  // The line ends at x -80. A place 8 straight beyond it is painted, but 9 left and 9 up is about
  // 12.7 away and is not, as it would be with a square end.
  EXPECT_TRUE(Sees({{{-88, 0}, orange}, {{-89, 9}, kPaper}})) << "the ends are round";
}

TEST_F(PainterTest, AColourfulPenCyclesAndSurvivesAShortList) {
  Lay("paintType: DrawColorfulLine, brushScale: 10, ColorfulIndex: 1, colorChangeRate: 60");
  Line({-80, 50}, {80, 50});
  // The list is swapped while the index is in use. The second line takes entry 1, blue, and the
  // index is left at 0, so it has to wrap by the length of the new list.
  painter_->paintColorful = {kPaper, kBlue};
  Line({-80, 0}, {80, 0});
  EXPECT_TRUE(Sees({{{0, 50}, kRed}, {{0, 0}, kBlue}}));
  EXPECT_EQ(painter_->ColorfulIndex, 0);
}

TEST_F(PainterTest, AnEraserSurfaceStartsCoveredAndIsWipedAway) {
  Lay("sourceTexture: flag, penTex: pen, isErase: true");
  Line({-60, 60}, {60, 60});
  EXPECT_TRUE(Sees({{{0, 60}, kPaper}, {{0, 20}, kRed}, {{0, -60}, kBlue}}));
  // For an eraser, complete means wiped: no pixel is left. The reset brings the whole cover back,
  // 200 by 200.
  painter_->ShowScribbleComplete();
  EXPECT_EQ(Painted(), 0);
  painter_->ResetCanvas();
  EXPECT_EQ(Painted(), 200 * 200);
}

TEST_F(PainterTest, StrokesThatEndLeftOfTheSurfaceAreSkippedUnlessAskedFor) {
  Lay("paintType: None, penTex: pen");
  // The surface ends at x -100 and the stroke at -105, so all of it is dropped, even the part
  // inside. The line to 105 on the right is kept, and drawOutside lets the same left stroke
  // through.
  Line({0, 0}, {-105, 0});
  EXPECT_EQ(Painted(), 0);
  Line({0, 50}, {105, 50});
  Line({0, 0}, {-105, 0}, true);
  EXPECT_TRUE(Sees({{{50, 50}, kRed}, {{-50, 0}, kRed}}));
}

TEST_F(PainterTest, AClickStampsOnlyFromInside) {
  Lay("paintType: None, penTex: pen");
  painter_->ClickDraw(At({105, 0}));
  EXPECT_EQ(Painted(), 0);
  painter_->ClickDraw(At({0, 0}), {}, {}, 2);
  // Scale 2 makes the 40 pixel pen a stamp of 80 by 80, with no stroke needed.
  EXPECT_EQ(Painted(), 80 * 80);
}

TEST_F(PainterTest, ItCanBeFadedResizedDisposedAndMadeAgain) {
  Lay("sourceTexture: flag, isShowSource: true");
  painter_->SetCanvasAlpha(0.5f);
  EXPECT_TRUE(Sees({{{0, 50}, Lerp(kPaper, kRed, 0.5f)}}));
  // A width of 1 is not taken over, and 200 stays; the height of 50 is.
  painter_->SetCanvasWidth(1);
  painter_->SetCanvasHeight(50);
  EXPECT_EQ(painter_->renderTexture()->Size(), Vec2(200, 50));
  painter_->Dispose();
  // Filling and drawing after Dispose must do nothing, and above all not bring the renderer back;
  // only Init does that.
  painter_->FillCanvas();
  Line({0, 0}, {9, 9});
  EXPECT_FALSE(painter_->Get<MeshRenderer>());
  painter_->Init();
  EXPECT_TRUE(Sees({{{0, 90}, kRed}}));
}

class CheckerTest : public PaintTest {
 protected:
  Ref<PaintCompleteChecker> Lay(const std::string& painter, const std::string& checker) {
    const Ref<Node> node = Make("{RenderTexturePainter: {" + painter + "}, PaintCompleteChecker: {" + checker + "}}");
    // The step lets the new components start before a test uses the checker.
    Step();
    return node->Get<PaintCompleteChecker>();
  }
  static void Sweep(Ref<PaintCompleteChecker> checker, Vec2 from, Vec2 to, bool isReverse = false) {
    checker->Drawing(At(from), {}, isReverse);
    checker->Drawing(At(to), {}, isReverse);
    checker->EndDraw();
  }
};

TEST_F(CheckerTest, SweepsPassPointsAndReverseSweepsBringThemBack) {
  const auto checker = Lay("penTex: pen", "checkData: corners, canResetData: true");
  // A sweep that stays on one spot passes no point, even when it is right on one.
  Sweep(checker, {-50, 50}, {-50, 50});
  Sweep(checker, {-50, 66}, {60, 66});
  EXPECT_EQ(checker->Progress(), 0);
  // At 16 pixels above the points the plain brush misses them. Doubled, it passes the upper two of
  // four, 0.5; the reverse sweep then gives one back, 0.25.
  checker->SetBrushScale(2);
  Sweep(checker, {-50, 66}, {60, 66});
  EXPECT_EQ(checker->Progress(), 0.5f);
  EXPECT_THAT(checker->UnpaintedPoints(), ElementsAre(Vec2(-0.5f, -0.5f), Vec2(0.5f, -0.5f)));
  Sweep(checker, {-50, 50}, {-40, 50}, true);
  EXPECT_EQ(checker->Progress(), 0.25f);
  checker->Reset();
  EXPECT_EQ(checker->UnpaintedPoints().size(), 4u);
  // Keys are the point's x and y with six decimals, joined by a plus sign. The 40 pixels of the
  // check data become a rect of 0.4 units round the point.
  EXPECT_EQ(checker->GetGridsDic()->at("0.500000+0.500000"), Rect::Around({0.5f, 0.5f}, {0.4f, 0.4f}));
}

TEST_F(CheckerTest, WithoutItsOwnCopyItUsesUpTheSharedPoints) {
  const auto checker = Lay("penTex: pen", "checkData: corners"), other = Lay("", "checkData: corners");
  checker->ClickDraw(At({50, 50}));
  // Both checkers name the same data and neither has its own copy, so a point passed by one is
  // gone for the other. Reset clears the progress but leaves only three points.
  EXPECT_EQ(other->Progress(), 0.25f);
  checker->Reset();
  EXPECT_EQ(checker->Progress(), 0);
  EXPECT_EQ(checker->UnpaintedPoints().size(), 3u);
}

TEST_F(CheckerTest, NoPenSweepsNothingUntilOneComesAndNoPointsIsComplete) {
  const auto checker = Lay("", "checkData: corners");
  Sweep(checker, {-50, 50}, {60, 50});
  EXPECT_EQ(checker->Progress(), 0);
  // The checker reads the pen from its painter at the time of the sweep, so a pen set later works
  // without a new setup.
  checker->painter->penTex = Texture::Find("pen");
  Sweep(checker, {-50, 50}, {60, 50});
  EXPECT_EQ(checker->Progress(), 0.5f);

  EXPECT_EQ(Lay("penTex: pen", "checkData: {checkPoints: []}")->Progress(), 1);
  EXPECT_TRUE(Logged("no check points"));
}

}  // namespace
}  // namespace tavi
