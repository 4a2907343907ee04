/*
 * Runs whole painting tools, from the press on the tool to its flight home, and checks the pixels
 * they leave, the progress they send and the moments they report. A tool turns finger moves into
 * strokes on a painter, while a checker on the same surface counts the points the strokes have
 * passed. Most strokes follow the same two routes, so the expected progress can be worked out from
 * the four corner points. Steps within a test build on each other: paint, passed points and
 * selection carry over until something resets them.
 */
#include "frame/pages/base_page_manager.h"
#include "tools/paint/makeup_tool.h"
#include "tools/paint/scribble_clean_tool.h"
#include "tools/paint/scribble_tool.h"
#include "tools/paint/sprite_scribble_tool.h"
#include "tools/paint_test.h"
#include "tools/sprite/sprite_drag_hover_listener.h"

namespace tavi {
namespace {

using PaintToolTest = PaintTest;

// Strokes begin at the tool, often at (-200, 50), so the first route passes both upper check
// points at x -50 and 50. The second goes on down the right side and back to the left, past the
// two lower ones.
const std::vector<Vec2> kTopRow{{80, 50}}, kBothRows{{80, 50}, {80, -50}, {-80, -50}};

TEST_F(PaintToolTest, ADraggedPenCompletesOnceAndStartsAfreshAfterAReset) {
  (*BasePageManager::loadedTexture)["preloaded"] = Texture::Find("flag");
  Open(R"(
    Canvas: {}
    children:
      - {name: Surface, use: ScribbleSurface, scale: 100, PaintCompleteChecker: {checkData: corners},
         RenderTexturePainter: {brushScale: 0.4}}
      - {name: Pen, use: ScribblePen, position: [-200, 50], ScribbleTool: {painterCanvas: Surface, check: Surface,
         sourceTexPath: preloaded, penScale: 0.4, completeRate: 0.5}})");
  const auto pen = On<ScribbleTool>("Pen");
  int completions = 0;
  pen->OnCheckComplete.Add(this, [&] { ++completions; });

  Rub("Pen", kTopRow);
  EXPECT_TRUE(Sees({{{0, 50}, kRed}, {{0, -50}, kPaper}}));
  // Progress is the share of passed points divided by completeRate: 2 of 4 over 0.5 gives 1, and
  // all four give 2.
  EXPECT_EQ(progress_["Pen"], 1);
  EXPECT_EQ(completions, 0) << "the rate must be passed, not only reached";
  Rub("Pen", kBothRows);
  EXPECT_TRUE(Sees({{{0, -50}, kBlue}, {{0, 0}, kPaper}}));
  EXPECT_EQ(progress_["Pen"], 2);
  EXPECT_EQ(completions, 1);

  pen->ResetStatus();
  // The reset fades the paint out over 50 steps: after 26 of them 24/50, or 0.48, of the red is
  // left. The 25 that follow take it past the end, where the canvas is given up until the next
  // stroke.
  Step(26);
  EXPECT_TRUE(Sees({{{0, 50}, Lerp(kPaper, kRed, 0.48f)}}));
  EXPECT_FALSE(BaseTool::currentTool);
  Step(25);
  EXPECT_FALSE(pen->painterCanvas->isInited());
  Rub("Pen", kTopRow);
  EXPECT_TRUE(Sees({{{0, 50}, kRed}, {{0, -50}, kPaper}}));
  // The top row alone completes it now, though it was not enough before. The checker has no
  // canResetData, so the points used up in the first round do not come back with the reset.
  EXPECT_EQ(completions, 2);
}

TEST_F(PaintToolTest, APenTellsOfEachMoveOverItsTargetsAndPaintsOffThemToo) {
  Open(R"(
    Canvas: {}
    children:
      - {name: Surface, use: ScribbleSurface, scale: 100, PaintCompleteChecker: {checkData: corners},
         RenderTexturePainter: {sourceTexture: flag, brushScale: 0.4}}
      - {name: Sheet, use: PopupTarget, position: [0, 50], size: [200, 100]}
      - {name: Pen, use: ScribblePen, position: [-200, 50], CanvasDrag: {rayCastMask: PopupTargets},
         ScribbleTool: {painterCanvas: Surface, check: Surface, penScale: 0.4, colliders: [Sheet]}})");
  const auto pen = On<ScribbleTool>("Pen");
  const auto sheet = On<Collider>("Sheet");
  Note(pen->onHoverCollisionsEvt, "over");
  Note(pen->onHoverOutCollisionsEvt, "out");
  EXPECT_FALSE(sheet->IsEnabled()) << "a target waits until its tool is picked up";

  Press(Named("Pen"));
  Trace({{80, 50}});
  EXPECT_TRUE(sheet->IsEnabled());
  EXPECT_EQ(pen->currentCollider, sheet);
  // The sheet covers x -100 to 100 and y 0 to 100, so the pen, coming from x -200, is first off it
  // and then over it. Notes() also empties the list, which lets the next check see only what is
  // new.
  EXPECT_THAT(Notes(), ElementsAre("out", "over"));
  Step(30);
  EXPECT_THAT(Notes(), IsEmpty()) << "a finger at rest tells nothing";
  Trace({{80, -50}});
  // Only the last note matters here, as the way down from y 50 to -50 starts over the sheet and
  // leaves it at y 0.
  EXPECT_EQ(Notes().back(), "out");
  Release();
  RunFor(0.6f);
  EXPECT_FALSE(sheet->IsEnabled());
  EXPECT_TRUE(Sees({{{0, 50}, kRed}, {{80, -50}, kBlue}})) << "the pen paints over and off its target alike";
}

TEST_F(PaintToolTest, ASelectedToolPaintsWithTheFingerUntilItIsDeselected) {
  Open(R"(
    Canvas: {}
    children:
      - {name: Surface, scale: 100, RenderTexturePainter: {}}
      - {name: Hand, size: [2, 2], active: false, Image: {hit: false}}
      - {name: Pen, position: [0, -400], size: [96, 96], HitArea: {},
         ScribbleTool: {painterCanvas: Surface, hand: Hand, sourceTex: flag, penTex: pen, dragingToolSoundPath: hum}})");
  const auto pen = On<ScribbleTool>("Pen");
  Note(pen->onToolStart, "start");
  Note(pen->onToolEnd, "end");
  Tap(pen);
  // A drag of 8 pixels is too short: it sends a start but no end, and leaves no paint. The next
  // one, of 120, sends both and paints.
  Drag(At({-60, -60}), At({-52, -60}));
  EXPECT_THAT(Notes(), ElementsAre("start"));
  Drag(At({-60, 60}), At({60, 60}));
  EXPECT_THAT(Notes(), ElementsAre("start", "end"));
  EXPECT_TRUE(Near(PointOf(Named("Hand")), At({60, 60})));
  EXPECT_TRUE(Sees({{{0, 60}, kRed}, {{-56, -60}, kPaper}}));

  Named("Hand")->SetAsFirstSibling();
  Drag(At({-60, 0}), At({60, 0}));
  // A second tap on the pen deselects it, so the drag after it paints nothing and the hand is
  // hidden.
  Tap(pen);
  Drag(At({-60, -60}), At({60, -60}));
  RunFor(0.5f);
  EXPECT_TRUE(Sees({{{0, 5}, kPaper}, {{0, -60}, kPaper}}));
  EXPECT_FALSE(Named("Hand")->IsActive());
  // The tool names no check, so there is nothing to measure and it sends no progress.
  EXPECT_THAT(progress_, IsEmpty());

  Tap(pen);
  Press(At({0, 0}));
  MoveTo(At({50, 0}), 5);
  EXPECT_TRUE(Humming());
  // The finger is still down here, so the sound has to be stopped by the call itself and not by a
  // release.
  ScribbleTool::DisableCurrentScribbleTool();
  EXPECT_FALSE(Humming());
}

TEST_F(PaintToolTest, ASpongeErasesWhileItIsDraggedAndAnEraserWipesACover) {
  Open(R"(
    Canvas: {}
    children:
      - {name: Surface, scale: 100, PaintCompleteChecker: {checkData: corners},
         RenderTexturePainter: {sourceTexture: flag, isShowSource: true, isAutoInit: true}}
      - {name: Unused, RenderTexturePainter: {}}
      - {name: Cover, position: [0, 300], scale: 100,
         RenderTexturePainter: {sourceTexture: green, penTex: pen, isErase: true, isAutoInit: true}}
      - {name: Drops, position: [0, -500], ParticleSystem: {loop: true, duration: 1}}
      - {name: Sponge, use: SceneTool, position: [-200, 50],
         ScribbleCleanTool: {painterCanvas: [Unused, Surface], check: Surface, penTex: pen, draggingParticle: Drops}}
      - {name: Eraser, use: SceneTool, position: [-200, 300], EarserTool: {painterCanvas: [Unused, Cover]}})");
  Note(On<ScribbleCleanTool>("Sponge")->OnCheckComplete, "clean");
  Press(Named("Sponge"));
  Trace(kTopRow);
  EXPECT_TRUE(On<ParticleSystem>("Drops")->IsPlaying());
  // Two of four points are passed, 0.5, and the rate the tool uses when none is given is 0.9.
  EXPECT_NEAR(progress_["Sponge"], 0.5f / 0.9f, 1e-4f);
  Trace(kBothRows);
  Release();
  RunFor(0.6f);
  EXPECT_EQ(notes_.size(), 1u);
  EXPECT_FALSE(On<ParticleSystem>("Drops")->IsPlaying());
  // The sponge puts the painter into erase mode for its own drag and must take it out again, or
  // later tools would wipe instead of paint. The listed surface that it never touched must not be
  // set up either.
  EXPECT_FALSE(On<RenderTexturePainter>("Surface")->isErase());
  EXPECT_FALSE(On<RenderTexturePainter>("Unused")->isInited());

  Rub("Eraser", {{0, 300}});
  // The sponge's band round y 50 does not reach y 10. The eraser came from the left and stopped at
  // x 0, so the cover is gone at -50 and whole at 50.
  EXPECT_TRUE(Sees({{{0, 50}, kPaper}, {{0, 10}, kRed}, {{-50, 300}, kPaper}, {{50, 300}, kGreen}}));
}

TEST_F(PaintToolTest, MakeupReplacesWhatWasUnderItsStrokeOnBothSurfaces) {
  Open(R"(
    Canvas: {}
    children:
      - {name: Left, scale: 100, RenderTexturePainter: {paintType: None}}
      - {name: Right, position: [200, 0], scale: 100, RenderTexturePainter: {paintType: None}}
      - {name: Flag, use: SceneTool, position: [-200, 50], MakeupTool: {painterCanvas: Left, sourceTex: flag,
         penTex: pen, painterCanvas2: Right, sourceTex2: green}}
      - {name: Green, use: SceneTool, position: [0, -200], MakeupTool: {painterCanvas: Left, sourceTex: green, penTex: pen}})");
  // One stroke crosses both surfaces, which meet at x 100: the left one gets the flag, the right
  // one green.
  Rub("Flag", {{250, 50}});
  Press(Named("Green"));
  Trace({{0, 80}});
  // The second stroke goes up along x 0 with a pen 40 pixels wide, so it replaces the red out to x
  // 20 and leaves it at 22. The right surface stays as it was, since the green tool has no second
  // canvas.
  const std::vector<std::pair<Vec2, Color>> look{{{-50, 50}, kRed},  {{0, 50}, kGreen},   {{22, 50}, kRed},
                                                 {{0, -50}, kGreen}, {{200, 50}, kGreen}, {{50, -50}, kPaper}};
  EXPECT_TRUE(Sees(look));
  // The look is compared while the finger is down, after the release and after the way back,
  // because the stroke goes through a temporary canvas and handing it over must not change a
  // pixel.
  Release();
  EXPECT_TRUE(Sees(look));
  EXPECT_FALSE(Node::FindByName("temp paint canvas"));
  On<CanvasDrag>("Green")->BackPosition();
  EXPECT_TRUE(Sees(look));
}

TEST_F(PaintToolTest, ASpriteToolFinishesWhenEverySurfaceIsCoveredAndThenTakesNoTouch) {
  Open(R"(
    children:
      - {name: Top, PaintCompleteChecker: {checkData: {checkPoints: [[0, 0.5]]}},
         RenderTexturePainter: {sourceTexture: green, penTex: pen, isAutoInit: true}}
      - {name: All, PaintCompleteChecker: {checkData: corners},
         RenderTexturePainter: {sourceTexture: flag, penTex: pen, isAutoInit: true, sortingOrder: 1}}
      - {name: Sheet, use: LevelTarget, position: [0.8, 0.5]}
      - {name: Brush, use: DraggableSprite, sprite: pen, position: [-2, 0.5],
         SpriteScribbleTool: {painters: [Top, All], dragingToolSoundPath: hum},
         SpriteDragHoverListener: {specifiedTargets: [Sheet]}})");
  const auto brush = On<SpriteScribbleTool>("Brush");
  Note(On<SpriteDragHoverListener>("Brush")->callBack.OnHoverEnterEvent, "over");
  float progress = 0;
  brush->onProgress = {this, [&](float value) { progress = value; }};
  brush->onComplete = {this, [this] { notes_.push_back("done"); }};
  Rub("Brush", kTopRow);
  EXPECT_THAT(Notes(), ElementsAre("over")) << "its listener tells of its hover";
  EXPECT_NEAR(progress, 0.85f, 1e-4f);
  // Both surfaces are painted at this spot, but the flag has the higher sorting order and hides
  // the green.
  EXPECT_TRUE(Sees({{{0, 50}, kRed}}));

  Press(brush);
  Trace(kTopRow);
  EXPECT_TRUE(Humming());
  Trace(kBothRows);
  // The finger is still held: the sound ends with completion, not with the release.
  EXPECT_FALSE(Humming());
  Release();
  RunFor(0.6f);
  Press(brush);
  Trace(kTopRow);
  // A finished brush is no longer picked up, so it stays at its starting place and reports no
  // second end.
  EXPECT_TRUE(Near(PointOf(brush), At({-200, 50})));
  EXPECT_EQ(std::ranges::count(notes_, "done"), 1);
}

}  // namespace
}  // namespace tavi
