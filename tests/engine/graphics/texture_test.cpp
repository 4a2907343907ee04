/*
 * Follows a texture's pixels into memory and out again: loaded a slice at a time, dropped for
 * others under a budget, replaced by a half-size copy, read back and encoded. Finding a texture
 * does not load it; drawing it, reading it or a LoadSlice does. Where a test changes the asset
 * index or a file, it does so before it finds or draws the texture concerned.
 */
#include "engine/assets/assets.h"
#include "engine/graphics/baked_texture.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/material.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/sprite.h"
#include "graphics_test.h"

namespace tavi {
namespace {

using TextureTest = GraphicsTest;

TEST_F(TextureTest, BakedPixelsLoadASliceAtATimeAndGoWithTheirLastUser) {
  const Ref<Node> user = MakeAll("{sprite: red}, {sprite: green}");
  // Weak pointers, so that the test is no user of the textures itself; the sprite kept further
  // down is one of green.
  const std::weak_ptr<Texture> red = Texture::Find("red"), green = Texture::Find("green");
  Step(3);
  EXPECT_FALSE(red.lock()->IsLoaded());
  Graphics::LoadSlice();
  EXPECT_TRUE(red.lock()->IsLoaded());
  EXPECT_FALSE(green.lock()->IsLoaded());

  const SpritePtr kept = Sprite::Find("green");
  Destroy(user);
  Step();
  EXPECT_TRUE(red.expired());
  EXPECT_FALSE(green.expired());
}

TEST_F(TextureTest, WhatIsHiddenLongestMakesRoomAndComesBackWhenShown) {
  constexpr int kSide = 2048, kFitting = BakedTexture::kBudget / (sizeof(Rgba) * kSide * kSide);
  DefineSprite("page", {kSide, kSide, {255, 0, 0, 255}});
  std::vector<TexturePtr> pages;
  // Makes one page more than the budget holds, from a single stored file under several names.
  for (int page = 0; page <= kFitting; ++page) {
    Assets::EditIndex().images[std::to_string(page)] = Assets::Index().images.at("page");
    pages.push_back(Texture::Find(std::to_string(page)));
  }
  const auto draw = [&](int page) { return Snapshot(pages[page]->ReadPixels({0, 0, 1, 1})).Shows({0, 0}, kRed); };

  for (int picture = 0; picture < 10; ++picture) Graphics::LoadSlice();
  EXPECT_TRUE(pages.front()->IsLoaded());
  EXPECT_FALSE(pages.back()->IsLoaded()) << "loading ahead keeps to the budget";

  // Page 0 is drawn again before the last page asks for room, so page 1 has gone unused for longer
  // and is the one without pixels.
  EXPECT_TRUE(draw(0) && draw(kFitting));
  EXPECT_TRUE(pages[0]->IsLoaded());
  EXPECT_FALSE(pages[1]->IsLoaded());

  // One picture now needs more than the budget, and its pages must not push each other out.
  for (int page = 0; page <= kFitting; ++page) EXPECT_TRUE(draw(page));
  Graphics::LoadSlice();
  for (const TexturePtr& page : pages) EXPECT_TRUE(page->IsLoaded()) << "what one picture needs stays";
}

TEST_F(TextureTest, WhatIsOnlyDrawnSmallLoadsOnlyItsHalfSizeCopy) {
  // Gives red a half-size file that is green, so the colour on screen tells which copy was drawn:
  // the half at scale 0.45, the full one at 0.55.
  Assets::EditIndex().images["red"].halfFile = Assets::Index().images.at("green").file;
  const Ref<Node> user = MakeAll("{sprite: red}");
  user->SetLocalScale(0.45f);
  EXPECT_TRUE(Screenshot().Shows(kCentre, kGreen));
  EXPECT_FALSE(Texture::Find("red")->IsLoaded());
  user->SetLocalScale(0.55f);
  EXPECT_TRUE(Screenshot().Shows(kCentre, kRed));
}

TEST_F(TextureTest, InAWindowTheOtherCopyStandsInUntilTheNextPicture) {
  Assets::EditIndex().images["red"].halfFile = Assets::Index().images.at("green").file;
  const TexturePtr earlier = Texture::Find("blue"), red = Texture::Find("red");
  // False asks for the full picture. It is not loaded yet, so the half-size copy is returned, and
  // the next slice loads red before blue although blue was found first.
  const Texture& standIn = red->AtHand(false);
  EXPECT_EQ(&standIn, &red->Halved());
  Graphics::LoadSlice();
  EXPECT_FALSE(earlier->IsLoaded()) << "what is missed comes before loading ahead";
  EXPECT_EQ(&red->AtHand(false), red.get());
  EXPECT_EQ(&red->AtHand(true), red.get()) << "the half-size copy has not been drawn yet";
}

TEST_F(TextureTest, ADenseTextureIsSeenInDesignPixels) {
  Manifest::Image& image = Assets::EditIndex().images["corner"];
  // The file still has 100 by 100 pixels but now counts as 50 by 50. Point (20, 30) is (40, 60) in
  // the file, inside the white; (20, 20) is (40, 40), below it.
  image.size = {50, 50};
  image.density = 2;
  const Snapshot read(Texture::Find("corner")->ReadPixels());
  EXPECT_EQ(read.pixels.width, 50);
  EXPECT_TRUE(read.Shows({20, 30}, Color::White()));
  EXPECT_TRUE(read.Shows({20, 20}, Color::Clear()));
}

TEST_F(TextureTest, ADamagedPictureIsAnErrorAndDrawsNothing) {
  Assets::AddFile(Assets::Index().images.at("corner").file, "\x89PNG and then rubbish");
  MakeAll("{sprite: blue}, {sprite: corner}");
  EXPECT_TRUE(Screenshot().Shows(kCentre + Vec2(-25, 25), kBlue));
  EXPECT_TRUE(Logged("\"corner\" is damaged"));
  EXPECT_FALSE(Texture::Decode(""));
}

TEST_F(TextureTest, StampsStripsAndCopiesReadBack) {
  const RenderTexturePtr canvas = RenderTexture::Create(200, 100);
  canvas->CopyFrom(*Texture::Find("blue"));
  Material eraser;
  // Leaves what was there times one minus the stamp's alpha: the white corner erases, and its
  // clear part keeps the blue.
  eraser.SetBlend(BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha);
  canvas->Stamp(*Texture::Find("corner"), Rect{0, 0, 100, 100}, &eraser);
  canvas->DrawStrip(std::vector<Vec2>{{0, 80}, {0, 100}, {200, 80}, {200, 100}}, kRed.WithAlpha(0.5f));

  const Snapshot read(canvas->ReadPixels());
  EXPECT_TRUE(read.Shows({25, 60}, Color::Clear()));
  EXPECT_TRUE(read.Shows({25, 25}, kBlue));
  // On the erased part the strip reads back as full red at alpha 0.5, so the colour is not
  // darkened by its alpha.
  EXPECT_TRUE(read.Shows({25, 90}, kRed.WithAlpha(0.5f)));
  EXPECT_TRUE(read.Shows({190, 95}, {0.5f, 0, 0.5f, 1}));

  canvas->Clear(kGreen);
  // Takes columns 190 to 209 of a canvas 200 wide: index 9 is its last column, and index 10 lies
  // outside and reads as clear.
  const Snapshot overhang(canvas->ReadPixels({190, 0, 20, 10}));
  EXPECT_TRUE(overhang.Shows({9, 5}, kGreen));
  EXPECT_TRUE(overhang.Shows({10, 5}, Color::Clear()));
}

TEST_F(TextureTest, CapturesSurvivePngAndJpegUpright) {
  MakeAll("{sprite: blue}, {sprite: corner}");
  const Pixels shot = Graphics::CaptureScreen(Rect::Around(kCentre, {100, 100}));
  // PNG is lossless, so the data must match exactly. JPEG is not, so two points of the lopsided
  // corner picture show that it is upright.
  EXPECT_EQ(Texture::Decode(shot.EncodePng())->ReadPixels().data, shot.data);

  const Snapshot jpeg(Pixels::Decode(shot.EncodeJpeg(90)).value());
  EXPECT_TRUE(jpeg.Shows({25, 75}, Color::White()));
  EXPECT_TRUE(jpeg.Shows({25, 25}, kBlue));
}

}  // namespace
}  // namespace tavi
