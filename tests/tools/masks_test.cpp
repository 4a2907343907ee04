/*
 * Checks on screen what masks let through: a rect that turns and opens with its node, a picture
 * that clips, and a dark cover with a round gap. Scenes are opened from text, driven by calls and
 * time, and judged by the colour of single spots.
 */
#include "tools/masks/mask_tweener.h"
#include "tools/masks/ui_mask.h"
#include "tools/paint_test.h"

namespace tavi {
namespace {

using MaskTest = PaintTest;

TEST_F(MaskTest, AWindowMovesTurnsAndOpensWithItsMask) {
  Open(R"(
    children:
      - {name: Flag, sprite: flag, SpriteRenderer: {material: {shader: tools/clip.frag}}}
      - {name: Window, SpriteMask: {maskMaterials: [Flag, ~]},
         SpriteMaskTweener: {targetRect: [-1, -1, 2, 2], tweenDelay: 0.5}})");
  EXPECT_TRUE(Sees({{{50, 50}, kRed}, {{-50, 50}, kPaper}, {{50, -50}, kPaper}}));
  Named("Window")->SetLocalAngles({0, 0, 90});
  Step();
  EXPECT_TRUE(Sees({{{50, 50}, kPaper}, {{-50, 50}, kRed}}));

  Note(On<SpriteMaskTweener>("Window")->OnComplete, "open");
  Named("Window")->Send("play");
  RunFor(1);
  // One second is the delay of 0.5 and then part of the opening, so the lower edge stands between
  // -45 and -55.
  EXPECT_TRUE(Sees({{{0, -45}, kBlue}, {{0, -55}, kPaper}}));
  EXPECT_THAT(notes_, IsEmpty());
  // With updateAlways off the tween still runs to its end, but the opening on screen stays as it
  // was, so -55 is still paper.
  On<SpriteMask>("Window")->updateAlways = false;
  RunFor(0.5f);
  EXPECT_THAT(notes_, ElementsAre("open"));
  EXPECT_TRUE(Sees({{{0, -55}, kPaper}}));
}

TEST_F(MaskTest, APictureMaskClipsInBothOfItsForms) {
  Pixels lowerHalf(40, 40);
  std::fill_n(lowerHalf.data.begin(), 40 * 20, Rgba{255, 255, 255, 255});
  DefineSprite("lowerHalf", lowerHalf);
  Open(R"(
    children:
      - {name: Green, sprite: green, SpriteRenderer: {material: {shader: tools/clip_texture.frag}}}
      - name: Window
        scale: 0.5
        SpriteTextureRectMask: {maskMaterials: [Green], maskTexture: lowerHalf, textureSize: [-1, -1, 2, 2]}
        SpriteTextureRectMaskTweener: {targetRect: [0, -9, 9, 18]})");
  On<SpriteTextureRectMaskTweener>("Window")->play(0.1f, Ease::OutQuad);
  for (const bool sized : {false, true}) {
    On<SpriteTextureRectMask>("Window")->isTextureMask = sized;
    RunFor(0.1f);
    // At half scale the picture reaches 50 pixels from the middle: 45 shows and 55 is cut. The
    // spot at y 10 falls in its empty half, and x -10 lies left of the opened rect, which starts
    // at 0.
    EXPECT_TRUE(Sees({{{45, -10}, kGreen}, {{45, 10}, kPaper}, {{55, -10}, kPaper}, {{-10, -10}, kPaper}})) << sized;
  }
}

TEST_F(MaskTest, ASpotOfLightDimsAllButItselfAndTheTorch) {
  Open(R"(
    Canvas: {}
    children:
      - name: Torch
        position: [300, -500]
        UIMask: {enabled: false, light: Light, radius: 50, softness: 20, color: "#00000080"}
        children: [{name: Light, position: [-300, 0]}, {name: Body, sprite: green, position: [0, 0]}])");
  EXPECT_TRUE(Sees({{{0, 0}, kPaper}}));
  On<UIMask>("Torch")->SetEnabled(true);
  RunFor(0.4f);
  const Color dusk{0.5f, 0.5f, 0.5f, 1};
  // The light is 300 left of the torch, at (0, -500). 45 is inside its radius of 50, and 75 is
  // past radius and softness together, 70.
  EXPECT_TRUE(Sees({{{45, -500}, kPaper}, {{75, -500}, dusk}, {{-380, 570}, dusk}, {{300, -500}, kGreen}}));
  Named("Torch")->SetLocalPosition({300, 0, 0});
  EXPECT_TRUE(Sees({{{0, 0}, kPaper}, {{0, -500}, dusk}}));
}

}  // namespace
}  // namespace tavi
