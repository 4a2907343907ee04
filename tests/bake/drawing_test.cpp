/*
 * Checks what becomes of a drawing: the sprites, marks, pages, rig parts, variants, textures and
 * raw files that a bake makes of it. Most tests write a small SVG, bake it, and then compare the
 * manifest's numbers and a few stored pixels. Positions count from the middle of the 200 × 100
 * page with y upwards, so a page point (x, y) becomes (x - 100, 50 - y). Colours are kept plain,
 * so that one pixel tells which shape, paint or variant was drawn.
 */
#include <fmt/format.h>

#include <pugixml.hpp>

#include <set>

#include "bake/bake_test.h"
#include "bake/preview/previews.h"

namespace tavi::bake {
namespace {

using testing::ElementsAre;

constexpr std::uint32_t kClear = 0, kRed = 0xffff0000, kLime = 0xff00ff00, kBlue = 0xff0000ff;

using DrawingTest = BakeTest;

TEST_F(DrawingTest, ASpriteKeepsItsAncestorsAndItsPlace) {
  Draw("a", R"svg(<g transform="translate(20 10) scale(2)" fill="red">
    <g data-sprite="box" data-pivot="5 10" data-slice="1 2 3 4">
      <rect width="20" height="10"/>
      <rect data-sprite="inner" width="60" height="5" fill="blue"/>
      <circle data-mark="spot" cx="10" cy="5" r="30"/>
    </g>
    <polygon data-mark="area" points="0 0 10 0 10 20"/></g>)svg");
  Bake();
  const Manifest::Sprite& box = manifest.sprites.at("a#box");
  EXPECT_THAT(box.rect.Size(), IsAbout(40, 20)) << "the sprite and the mark within it are left out";
  // The pivot (5, 10) is doubled and moved to (30, 30) on the page, which is (-70, 20) from its
  // middle.
  EXPECT_THAT(box.position, IsAbout(-70, 20));
  EXPECT_THAT(box.pivot, IsAbout(0.25, 0));
  // The second and fourth numbers of data-slice change places, and the group's scale of 2 does not
  // touch them.
  EXPECT_EQ(box.border, Vec4(1, 4, 3, 2));
  // Near the top, where the blue inner sprite would lie if it were drawn into the box.
  EXPECT_EQ(Pixel("a#box", {0.5f, 0.9f}), kRed);
  EXPECT_THAT(manifest.sprites.at("a#inner").position, IsAbout(-20, 35));
  EXPECT_THAT(manifest.marks.at("a#spot").position, IsAbout(-60, 30));
  EXPECT_THAT(manifest.marks.at("a#spot").size, IsAbout(120, 120));
  // The corners count from the middle of the area's own bounds: (20, 10) on the page lies 10 left
  // of and 20 above that middle, (30, 30).
  EXPECT_THAT(manifest.marks.at("a#area").points, ElementsAre(IsAbout(-10, 20), IsAbout(10, 20), IsAbout(10, -20)));
}

TEST_F(DrawingTest, NothingIsCutOffByThePageOrByABlursReach) {
  Draw("a", R"svg(<filter id="soft" x="-4" y="-4" width="9" height="9"><feGaussianBlur stdDeviation="10"/></filter>
    <g data-sprite="parked" opacity=".5"><rect x="-300" y="400" width="40" height="20" fill="#fff"/></g>
    <rect data-sprite="glow" width="20" height="20" filter="url(#soft)"/>)svg");
  Bake();
  EXPECT_THAT(manifest.sprites.at("a#parked").rect.Size(), IsAbout(40, 20));
  EXPECT_THAT(Pixel("a#parked"), testing::AnyOf(0x80808080, 0x7f7f7f7f)) << "premultiplied";
  // The square is 20 wide, so this asks for more than 18 of blur on either side. The square also
  // touches the page's corner, so a cut at the page's edge would fail here.
  EXPECT_GT(manifest.sprites.at("a#glow").rect.width, 56);
}

// Three drawings use the id "paint" for different colours, and the row takes a shape from each of
// the other two. A paint must be looked up in the drawing that its shape comes from, or the tiles
// would turn out alike. The plain "#tile" is found in shared/palette without naming it, while
// "b#soap" names its drawing.
TEST_F(DrawingTest, BorrowedShapesBringTheirOwnPaints) {
  const auto paint = [](const char* id, const char* color) {
    return fmt::format(R"(<linearGradient id="{}"><stop stop-color="{}"/></linearGradient>)", id, color);
  };
  Draw("shared/palette", paint("paint", "lime") + R"svg(<rect id="tile" width="8" height="8" fill="url(#paint)"/>)svg");
  Draw("b",
       paint("paint", "blue") + R"svg(<rect data-sprite="soap" width="8" height="8" style="fill: url(#paint)"/>)svg");
  Draw("a", paint("paint", "red") + R"svg(<g data-sprite="row"><rect width="8" height="8" fill="url(#paint)"/>
                                          <use href="#tile" x="8"/><use href="b#soap" x="16"/></g>)svg");
  Bake();
  EXPECT_EQ(Pixel("a#row", {0.15f, 0.5f}), kRed);
  // The row is 24 wide, so the middle falls at 12, within the second tile, which spans 8 to 16.
  EXPECT_EQ(Pixel("a#row", {0.5f, 0.5f}), kLime);
  EXPECT_EQ(Pixel("a#row", {0.85f, 0.5f}), kBlue);
}

TEST_F(DrawingTest, AtlasesAreTightAndKeepSpritesApart) {
  std::string shapes;
  for (int i = 0; i < 12; ++i) {
    // The number goes into the blue channel, so a pixel taken from a neighbour on the page shows
    // up as a different colour.
    shapes += fmt::format(R"(<rect data-sprite="s{0}" width="200" height="180" fill="#0000{0:02x}"/>)", i);
  }
  Draw("many", shapes);
  Draw("twins",
       R"(<rect data-sprite="a" width="10" height="10"/><rect data-sprite="b" x="50" width="10" height="10"/>)");
  Bake();
  for (std::uint32_t i = 0; i < 12; ++i) {
    // About 2 design pixels beyond two opposite corners. The sprite's own colour has to go on
    // there, so that sampling at the edge does not pick up a neighbour or a gap.
    for (const Vec2& justOutside : {Vec2(-0.01f), Vec2(1.01f)}) {
      EXPECT_EQ(Pixel(fmt::format("many#s{}", i), justOutside), 0xff000000 + i);
    }
  }
  const Manifest::Image& last = manifest.images.at("many@1");
  // The second page takes what the first had no room for, and may be at most a tenth larger than
  // three of the sprites.
  EXPECT_LT(last.size.x * last.size.y, 3 * 200 * 180 * 1.1);
  // The twins differ only in place, so they share one stored picture. Side by side they would need
  // a page at least 20 wide.
  EXPECT_EQ(manifest.sprites.at("twins#a").rect, manifest.sprites.at("twins#b").rect);
  EXPECT_LT(manifest.images.at("twins@0").size.x, 20);
}

// Pieces of one density share a page even when one is a sprite and the other a rig's part, while
// another density needs a page of its own. A slot without named displays gives a sprite with its
// name twice, as in "face/face".
TEST_F(DrawingTest, APieceOrAPartCanHaveADensityOfItsOwn) {
  Draw("a", R"svg(<rect data-sprite="fine" width="20" height="20" fill="red"/>
    <rect data-sprite="soft" data-density="0.5" width="40" height="40" fill="blue"/>
    <g data-rig="story"><g data-slot="set" data-density="1"><rect width="30" height="30" fill="lime"/></g>
                        <rect data-slot="face" x="50" width="10" height="10" fill="red"/></g>)svg");
  Bake();
  const auto imageOf = [this](const char* sprite) { return manifest.images.at(manifest.sprites.at(sprite).image); };
  EXPECT_EQ(imageOf("a#fine").density, 1.5f);
  EXPECT_EQ(imageOf("a#story/face/face").density, 1.5f);
  EXPECT_EQ(manifest.sprites.at("a#fine").image, manifest.sprites.at("a#story/face/face").image);
  EXPECT_EQ(imageOf("a#soft").density, 0.5f);
  EXPECT_EQ(imageOf("a#story/set/set").density, 1);
  EXPECT_THAT(manifest.sprites.at("a#soft").rect.Size(), IsAbout(40, 40)) << "measured in design pixels all the same";
  EXPECT_EQ(Pixel("a#soft"), kBlue);
  EXPECT_EQ(Pixel("a#story/set/set"), kLime);
}

TEST_F(DrawingTest, ACharactersLooksCanHavePagesOfTheirOwn) {
  // Written out in full instead of with Draw, because data-pages belongs on the svg element
  // itself.
  const auto write = [this](const char* pages) {
    Write("cast/duo.svg", fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" {}>
      <rect data-sprite="badge" width="10" height="10"/>
      <g data-rig="land"><rect data-slot="body" width="30" height="40" fill="red"/></g>
      <g data-rig="sea"><rect data-slot="body" width="30" height="40" fill="red"/>
                        <circle data-slot="tail" cx="50" cy="50" r="10" fill="blue"/></g></svg>)",
                                      pages));
  };
  // Gathers the pages in a set, so a single expected name proves that the sprites with this prefix
  // lie together.
  const auto imagesOf = [this](std::string_view prefix) {
    std::set<std::string> images;
    for (const auto& [name, sprite] : manifest.sprites) {
      if (name.starts_with(prefix)) images.insert(sprite.image);
    }
    return images;
  };
  write("");
  Bake();
  EXPECT_THAT(imagesOf("cast/duo#"), ElementsAre("cast/duo@0"));

  write(R"(data-pages="rig")");
  Bake();
  EXPECT_THAT(imagesOf("cast/duo#badge"), ElementsAre("cast/duo@0"));
  EXPECT_THAT(imagesOf("cast/duo#land/"), ElementsAre("cast/duo@land0"));
  EXPECT_THAT(imagesOf("cast/duo#sea/"), ElementsAre("cast/duo@sea0"));
  // The two bodies are the same picture, which would otherwise be stored once, as with the twins
  // above.
  EXPECT_EQ(Pixel("cast/duo#sea/body/body"), kRed) << "a part that both looks share is on each page";

  write(R"(data-pages="slot")");
  EXPECT_THAT(Failure(), testing::HasSubstr("cast/duo.svg:1: data-pages can only be \"rig\""));
}

// An actor with data-pages="rig" wears what it is given on the same pages as its character's parts, so that the two
// do not take turns in the drawing order, each change a draw call.
TEST_F(DrawingTest, AnActorCanBeCopiedOntoItsRigsPages) {
  Write("cast/pip.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
    <g data-rig="pip"><rect data-slot="body" width="30" height="40" fill="red"/>
      <circle data-slot="face" cx="15" cy="10" r="8" fill="blue"/></g></svg>)");
  const auto draw = [this](const char* pages) {
    Draw("a", fmt::format(R"(<g data-rig="peek"><g data-actor="pip" data-cast="cast/pip#pip" {}>
      <rect data-slot="scarf" data-after="body" y="20" width="30" height="6" fill="lime"/></g></g>)",
                          pages));
  };
  draw("");
  Bake();
  // Without data-pages the rig has no copy of the body. The scarf and the body then lie on
  // different pages.
  EXPECT_FALSE(manifest.sprites.contains("a#peek/pip.body/body"));
  EXPECT_NE(manifest.sprites.at("a#peek/scarf/scarf").image, manifest.sprites.at("cast/pip#pip/body/body").image);

  draw(R"(data-pages="rig")");
  Bake();
  const std::string page = manifest.sprites.at("a#peek/scarf/scarf").image;
  // The copies are named after the actor and the part, "pip.body", below the rig that wears them.
  EXPECT_EQ(manifest.sprites.at("a#peek/pip.body/body").image, page);
  EXPECT_EQ(manifest.sprites.at("a#peek/pip.face/face").image, page);
  EXPECT_EQ(Pixel("a#peek/pip.face/face"), kBlue);
  const RigData rig = Rig("a#peek");
  const auto body = std::ranges::find(rig.parts, "pip.body", &RigData::Part::name);
  ASSERT_NE(body, rig.parts.end());
  EXPECT_EQ(body->displays.at(0).sprite, "a#peek/pip.body/body") << "the rig draws its own copy";

  draw(R"(data-pages="slot")");
  EXPECT_THAT(Failure(), testing::HasSubstr("an actor's data-pages can only be \"rig\""));
}

TEST_F(DrawingTest, VariantsChangePaintsAndMotifsRoundOnePivot) {
  // The paint is written #FF0000 here and #ff0000 in the variants, so the match must not depend on
  // case.
  Draw("a", R"svg(<linearGradient id="cloth"><stop stop-color="#FF0000"/></linearGradient>
    <g data-sprite="top"><rect width="20" height="20" fill="url(#cloth)"/>
      <rect data-motif="spot" x="8" y="8" width="4" height="4" fill="lime"/>
      <rect data-motif="sash" x="20" width="20" height="20" fill="lime"/></g>)svg");
  // "from 1" sets the first number, so the empty entry becomes top1 and the one with the sash
  // top2.
  Write("a.variants.yaml", R"(top from 1: [{}, {motif: sash, "#ff0000": blue}])");
  Bake();
  EXPECT_EQ(Pixel("a#top1"), kLime);
  EXPECT_EQ(Pixel("a#top1", {0.1f, 0.1f}), kRed);
  // With the sash the sprite is 40 wide, so a quarter across is x = 10, where the spot would be.
  // Blue there shows both the new paint and that the sash has replaced the spot.
  EXPECT_EQ(Pixel("a#top2", {0.25f, 0.5f}), kBlue);
  EXPECT_EQ(Pixel("a#top2", {0.75f, 0.5f}), kLime);
  // The second variant is twice as wide, yet both must stand on the same pivot, or changing one
  // for the other would make the picture jump.
  EXPECT_EQ(manifest.sprites.at("a#top1").position, manifest.sprites.at("a#top2").position);

  Write("a.variants.yaml", "top:\n  - {motif: stripe}");
  EXPECT_THAT(Failure(), testing::HasSubstr("a.variants.yaml:2: no motif \"stripe\""));
}

TEST_F(DrawingTest, WholeTexturesAreExactlyTheirBoxAndCarryCheckPoints) {
  Draw("a", R"(<rect data-backdrop="wall" x="-50" width="400" height="100" fill="blue"/>
               <rect data-texture="Pen/Soft" data-box="0 0 41 41" data-check="20" width="41" height="20" fill="red"/>)");
  Bake();
  EXPECT_TRUE(manifest.images.at("a#wall").opaque);
  // The rectangle is 400 wide and reaches past both sides, but a backdrop is cut to the page, here
  // at one pixel per design pixel.
  EXPECT_EQ(PackedImage::Decode(Asset(manifest.images.at("a#wall").file)).width, 200);
  EXPECT_THAT(manifest.images.at("Pen/Soft").size, IsAbout(41, 41));
  EXPECT_EQ(manifest.sprites.at("Pen/Soft").rect, (Rect{0, 0, 41, 41}));
  EXPECT_EQ(Pixel("Pen/Soft", {0.5f, 0.25f}), kClear);
  // The points lie 20 apart. Those 10 below the middle would fall on the empty lower half, so only
  // the upper two remain.
  EXPECT_THAT(manifest.checkPoints.at("Pen/Soft").points, ElementsAre(IsAbout(-10, 10), IsAbout(10, 10)));
}

TEST_F(DrawingTest, RawFilesAreOrdinaryPngsAndSheetsCountFromTheTop) {
  Draw("a", R"(<rect data-raw="icons/mist.png" width="7" height="5" fill="#fff" opacity=".4"/>
    <g data-sheet="icons/toys"><rect data-sprite="ball" width="30" height="40" fill="red"/>
                               <rect data-sprite="duck" width="20" height="10" fill="blue"/></g>)");
  Bake();
  const Bitmap mist = Decode(Asset(manifest.rawFiles.at("icons/mist.png").file));
  EXPECT_EQ(mist.width, 7);
  // An alpha of 0.4 × 255 is 102, or 0x66, and the white stays full because these PNGs are not
  // premultiplied.
  EXPECT_EQ(mist.At(3, 3), 0x66ffffff);

  pugi::xml_document xml;
  xml.load_string(Asset(manifest.rawFiles.at("icons/toys.xml").file).c_str());
  const pugi::xml_node duck = xml.child("TextureAtlas").find_child_by_attribute("name", "duck");
  const auto number = [&](const char* name) { return duck.attribute(name).as_int(); };
  const Bitmap sheet = Decode(Asset(manifest.rawFiles.at("icons/toys.png").file));
  // The duck is 20 × 10, so the cut must hold exactly 200 blue pixels. Counting y from the wrong
  // end would bring in red or clear ones.
  EXPECT_THAT(sheet.Cropped(number("x"), number("y"), number("width"), number("height")).pixels,
              testing::AllOf(testing::SizeIs(200), testing::Each(kBlue)));
}

TEST_F(DrawingTest, ThePictureShowsWhatIsFirstSeen) {
  Draw("a", R"(<g data-rig="r"><g data-slot="s" data-shown="b">
                 <rect data-display="a" width="200" height="100" fill="red"/>
                 <rect data-display="b" width="20" height="100" fill="lime"/></g></g>
               <rect data-sprite="later" data-hidden="" width="9" height="9" fill="blue"/>)");
  // The picture comes straight from the sources through a Studio, without a bake.
  const Content content(folder / "content");
  Cache cache(folder / "cache");
  Studio studio(content, cache);
  const Bitmap first = Decode(PreviewPicture(studio, "a", false, 1));
  EXPECT_EQ(first.At(4, 4), kLime);
  // Display "a" would fill the whole page, so its red must be missing here, beyond the 20 that "b"
  // covers.
  EXPECT_NE(first.At(100, 50), kRed);
  // With true, the sprite marked data-hidden is drawn as well, over the lime in the top left
  // corner.
  EXPECT_EQ(Decode(PreviewPicture(studio, "a", true, 1)).At(4, 4), kBlue);
}

}  // namespace
}  // namespace tavi::bake
