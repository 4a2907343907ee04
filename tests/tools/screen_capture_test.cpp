/*
 * Takes pictures of chosen nodes through a camera of their own and checks their pixels, the
 * outputs that receive them and the share of the picture that is filled. The camera sees only the
 * ScreenShot layer, so nodes outside the capture list, such as the white paper, stay out. One
 * scene serves all the tests; they change it through its node names.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/image.h"
#include "tools/paint/screen_capture_rect.h"
#include "tools/paint_test.h"

namespace tavi {
namespace {

class CaptureTest : public PaintTest {
 protected:
  CaptureTest() {
    Open(R"(
      children:
        - {name: Flag, sprite: flag, layer: 3, children: [{name: Dot, sprite: green, scale: 0.1, z: -1, layer: 4}]}
        - {name: Lens, z: -10, Camera: {cullingMask: ScreenShot}}
        - {name: Zone, active: false, children: [{name: A, position: [-5, 1]}, {name: B, position: [0, 0]}]}
        - {name: Always, position: [0, 3], SpriteRenderer: {}, RenderTexturePainter: {}}
        - {name: Once, position: [0, -3], SpriteRenderer: {}}
        - {name: Canvas, Canvas: {}, children: [{name: Print, position: [0, 500], Image: {}}]}
        - name: Studio
          ScreenCaptureRect: {renderCamera: Lens, captureList: [Flag, Dot], m_camereZone: Zone, outPutSprite: Always,
                              outPutPainter: Always, outPutSprites: [Once], outPutImage: Print})");
    studio_ = On<ScreenCaptureRect>("Studio");
  }

  Ref<ScreenCaptureRect> studio_;
};

TEST_F(CaptureTest, OnlyTheTargetsAreTakenAndAllGetTheirLayersBack) {
  const Snapshot small(studio_->Capture()->ReadPixels());
  EXPECT_EQ(small.pixels.width, 50);
  EXPECT_TRUE(small.Shows({25, 25}, kGreen));
  EXPECT_TRUE(small.Shows({25, 5}, kBlue));
  // Flag and dot start on different layers, so giving both the same one back would be noticed.
  EXPECT_EQ(Named("Flag")->layer, 3);
  EXPECT_EQ(Named("Dot")->layer, 4);

  Named("Zone")->SetActive(true);
  // The active zone sets the frame: its corners at (-5, 1) and (0, 0) give 500 by 100 pixels.
  // Pixel 450 is then x -0.5, on the red half, and 300 is x -2, beside the flag.
  const Snapshot zone(studio_->Capture()->ReadPixels());
  EXPECT_EQ(zone.pixels.width, 500);
  EXPECT_TRUE(zone.Shows({450, 50}, kRed));
  EXPECT_EQ(zone.At({300, 50}).a, 0) << "the paper is no target";
  EXPECT_EQ(zone.At({10, 50}).a, 0) << "off the screen";

  // The rect starts 10 pixels left of the screen, so column 15 is screen pixel 5 and column 5 has
  // nothing to show.
  const Snapshot screen(ScreenCaptureRect::Capture({-10, 0, 20, 20})->ReadPixels());
  EXPECT_TRUE(screen.Shows({15, 5}, kPaper));
  EXPECT_EQ(screen.At({5, 5}).a, 0);
}

TEST_F(CaptureTest, ListedOutputsAreServedAndScaledOncePerClear) {
  Camera::Main()->orthographicSize *= 2;
  const TexturePtr first = studio_->Capture(), second = studio_->Capture();
  // Of two captures, the entry in outPutSprites keeps the first, while the single outputs are
  // given each new one.
  EXPECT_EQ(On<SpriteRenderer>("Once")->sprite->texture, first);
  EXPECT_EQ(On<SpriteRenderer>("Always")->sprite->texture, second);
  EXPECT_EQ(On<RenderTexturePainter>("Always")->sourceTexture(), second);
  EXPECT_EQ(Named("Print")->Size(), Vec2(50));
  EXPECT_TRUE(Near(Named("Always")->LocalScale(), {2, 2, 1}));

  studio_->ClearAllCaptureTarget();
  EXPECT_FALSE(studio_->Capture());
  studio_->AddCaptureTarget(Named("Dot"));
  studio_->Capture();
  // The doubled camera size scales an output by 2, once until the targets are cleared. After the
  // clear this one is served again and goes from 2 to 4.
  EXPECT_TRUE(Near(Named("Once")->LocalScale(), {4, 4, 1}));
}

TEST_F(CaptureTest, TheFirstCountUnderAKeyIsItsReference) {
  EXPECT_EQ(studio_->CaculateTransparentPercent("flag"), 1);
  Named("Flag")->SetLocalPosition({1, 0, 0});
  // Moved by its own half width, the flag fills only half of the frame. Clearing the key makes the
  // next count the reference, so the same view then reads 1.
  EXPECT_NEAR(studio_->CaculateTransparentPercent("flag"), 0.5f, 0.03f);
  studio_->ClearTransparentPercent("flag");
  EXPECT_EQ(studio_->CaculateTransparentPercent("flag"), 1);
}

}  // namespace
}  // namespace tavi
