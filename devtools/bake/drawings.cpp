/*
 * Turns each drawing into images, sprites, raw files, rigs and marks, and enters them in the
 * manifest through Output. BakeDrawings makes a DrawingBaker for each source; its Bake cuts the
 * drawing into pieces, groups them by kind and holder, and sends each group to the packing that
 * suits it. Drawings, groups and pages are worked on in parallel and share one Studio and one
 * Output. SVG's y runs down and the manifest's sprite rectangles run up, so several methods flip
 * it.
 */
#include "bake/drawings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "bake/core/parallel.h"
#include "bake/drawing/atlas.h"
#include "bake/drawing/svg_syntax.h"
#include "bake/pieces.h"
#include "bake/rig/clips.h"
#include "bake/rig/pose.h"

namespace tavi::bake {
namespace {

constexpr int kAtlasSide = 1024;
/// A character's parts overlap, so that every change of page among them would cost a draw call. So do the pages of a
/// drawing that copies them.
constexpr int kCastAtlasSide = 2048;
constexpr int kSheetSide = 2048;
// A pixel with at least this alpha can hold a check point.
constexpr int kSolidAlpha = 128;
// Multiplying by this turns an offset with y down into one with y up.
constexpr Vec2 kYUp{1, -1};

bool IsCast(std::string_view path) { return path.starts_with("cast/"); }

std::vector<CutRef> CutsOf(const std::vector<Piece>& pieces) {
  std::vector<CutRef> cuts;
  for (const Piece& piece : pieces) cuts.push_back(piece.cut);
  return cuts;
}

/// The grid is centred on the picture.
Manifest::CheckPoints CheckPointsOf(const Piece& piece) {
  Manifest::CheckPoints check{piece.element->Number("data-check", 0)};
  // A missing attribute reads as 0 and fails here too, which also keeps the division below from
  // dividing by zero.
  if (check.grid < 1) throw SourceError(piece.element->At(), "data-check is a spacing in pixels");
  const Cut& cut = *piece.cut;
  const Bitmap pixels = cut.Pixels();
  // A box of 100 by 45 with a spacing of 20 gets 5 columns and 2 rows. A picture smaller than the
  // spacing still gets one point, at its centre.
  const Vec2 count = glm::max(glm::floor(cut.box.Size() / check.grid), 1.f);
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      // In that example the columns lie at -40, -20, 0, 20 and 40, and the rows at -10 and 10.
      const Vec2 fromCentre = (Vec2(column, row) - (count - 1.f) / 2.f) * check.grid;
      // From an offset to a fraction of the box, then to a pixel: -40 of 100 is 0.1, which is
      // pixel 20 of 200. The grid is no larger than the box, so the pixel lies inside the cut.
      const glm::ivec2 pixel = (fromCentre / cut.box.Size() + 0.5f) * Vec2(cut.width, cut.height);
      if (pixels.Alpha(pixel.x, pixel.y) >= kSolidAlpha) check.points.push_back(fromCentre * kYUp);
    }
  }
  if (check.points.empty()) throw SourceError(piece.element->At(), "no check point falls where the picture is solid");
  return check;
}

// Points that enclose the mark, in the element's own coordinates; AddMark takes them to the page.
// There is at least one, or this throws.
std::vector<Vec2> CornersOf(const Element& mark) {
  const auto number = [&](const char* attribute) { return mark.Number(attribute, 0); };
  if (mark.Tag() == "rect") {
    const Rect rect{number("x"), number("y"), number("width"), number("height")};
    return {rect.Min(), {rect.x, rect.Max().y}, rect.Max(), {rect.Max().x, rect.y}};
  }
  if (IsOneOf(mark.Tag(), {"circle", "ellipse"})) {
    const Vec2 centre{number("cx"), number("cy")};
    // A circle has r alone, which then serves as both radii.
    const Vec2 x{mark.Number("rx", number("r")), 0}, y{0, mark.Number("ry", number("r"))};
    const Affine toPage = mark.TransformTo();
    // Half the size of the ellipse's upright box on the page. Radii 3 and 4 turned by 45 degrees
    // reach sqrt(4.5 + 8), about 3.54, both ways; the box of the turned corners would be larger.
    const Vec2 reach = glm::sqrt(toPage.Vector(x) * toPage.Vector(x) + toPage.Vector(y) * toPage.Vector(y));
    // The reach is taken back through the inverse because AddMark applies the transform again. Two
    // opposite corners are enough for bounds.
    return {centre - toPage.Inverse().Vector(reach), centre + toPage.Inverse().Vector(reach)};
  }
  const std::vector<float> numbers = ParseNumbers(mark.Text("points"), mark.At());
  // An odd count would leave an x without its y.
  if (numbers.empty() || numbers.size() % 2 != 0) {
    throw SourceError(mark.At(), "a mark is a circle, a rect, an ellipse, or a polygon or polyline with points");
  }
  std::vector<Vec2> corners;
  for (std::size_t i = 0; i < numbers.size(); i += 2) corners.emplace_back(numbers[i], numbers[i + 1]);
  return corners;
}

// Bakes one drawing. It holds references alone and its methods are const, since they run on
// several threads at once.
class DrawingBaker {
 public:
  DrawingBaker(const Context& context, Studio& studio, const Drawing& drawing)
      : context_(context), output_(context.output), studio_(studio), drawing_(drawing) {}

  void Bake() const {
    std::map<std::pair<Piece::Kind, std::string>, std::vector<Piece>> groups;
    for (const Piece& piece : CutPieces(studio_, drawing_)) groups[{piece.kind, piece.holder}].push_back(piece);
    std::vector<const std::vector<Piece>*> work;
    // These pointers into the map hold because no group is added after this.
    for (const auto& entry : groups) work.push_back(&entry.second);
    ParallelForEach(work, [this](const std::vector<Piece>* group) { AddGroup(*group); });
    ParallelForEach(Marked(drawing_, "data-rig"), [this](const Element* rig) { AddRig(*rig); });
    for (const Element* mark : Marked(drawing_, "data-mark")) AddMark(*mark);
  }

 private:
  void AddGroup(const std::vector<Piece>& pieces) const {
    // Bake creates a group by pushing a piece into it, so none is empty.
    const Piece& first = pieces.front();
    switch (first.kind) {
      case Piece::Kind::Sprite: {
        // A page has one density: first come the pieces of the drawing's own, then those that ask for another.
        std::vector<std::vector<CutRef>> byDensity(1);
        // Maps a density to its list in byDensity. For a drawing of density 2, pieces of 2, 1 and
        // 2 give two lists: the first and third piece, then the second.
        std::map<float, std::size_t> densities{{drawing_.Density(), 0}};
        for (const Piece& piece : pieces) {
          // When the density is known, emplace changes nothing and returns the old entry, so the
          // index offered counts just for a new one.
          const auto [entry, added] = densities.emplace(piece.cut->density, byDensity.size());
          if (added) byDensity.emplace_back();
          byDensity[entry->second].push_back(piece.cut);
        }
        // One piece of a character is enough to give the whole group the larger pages.
        const bool ofCharacter = IsCast(drawing_.Name()) || std::ranges::any_of(pieces, &Piece::ofCharacter);
        std::vector<AtlasPage> pages;
        for (const std::vector<CutRef>& cuts : byDensity) {
          // Pages of all densities go into one list, because their index in it ends the image's
          // name and must not repeat.
          std::ranges::move(PackAtlas(cuts, ofCharacter ? kCastAtlasSide : kAtlasSide), std::back_inserter(pages));
        }
        // Pages of a rig of their own are named after it: cast/tavi@tavi_tail0.
        ParallelFor(pages.size(), [&](std::size_t i) {
          AddImage(fmt::format("{}@{}{}", drawing_.Name(), first.holder, i), pages[i], pieces);
        });
        break;
      }
      case Piece::Kind::Texture:
        for (const Piece& piece : pieces) {
          // The piece named like its holder supplies the image. The whole group goes along, and
          // AddImage makes sprites of those whose cut lies on it.
          if (piece.name == piece.holder) AddImage(piece.holder, AtlasPage::Whole(piece.cut), pieces);
        }
        break;
      case Piece::Kind::Raw:
        for (const Piece& piece : pieces) AddRawPng(piece.name, AtlasPage::Whole(piece.cut), *piece.element);
        break;
      case Piece::Kind::SheetEntry:
        AddSheet(first.holder, pieces);
        break;
    }
  }

  /// Adds the page, and the sprites of those pieces that lie on it.
  void AddImage(const std::string& name, const AtlasPage& page, const std::vector<Piece>& pieces) const {
    // The cuts on a page share a density, so any of them can tell it. The page must hold at least
    // one.
    const Cut& any = *page.places.begin()->second.cut;
    const bool whole = pieces.front().kind == Piece::Kind::Texture;
    // An atlas page's size is its pixels over its density: 1024 at density 2 is 512. A texture
    // takes the exact size of its box instead. An image counts as opaque when an opaque cut is as
    // wide as the page.
    const Manifest::Image image{.file = output_.Keep(page.Image(context_.cache)),
                                .size = whole ? any.box.Size() : Vec2(page.width, page.height) / any.density,
                                .density = any.density,
                                .opaque = any.opaque && any.width == page.width,
                                .halfFile = output_.Keep(page.HalfImage(context_.cache)),
                                .source = pieces.front().element->At().Text()};
    for (const Piece& piece : pieces) {
      // Cuts are found by digest, so pieces that look the same share one place and still get a
      // sprite each. Those on other pages are passed over.
      const auto place = page.places.find(piece.cut->digest);
      if (place == page.places.end()) continue;
      const Vec2 corner = Vec2(place->second.left, place->second.top) / image.density;
      // Places count from the top, sprite rectangles from the bottom. In an image 512 high, a box
      // 100 high whose top is at 20 starts at 512 - 20 - 100 = 392.
      AddSprite(piece, name, {corner.x, image.size.y - corner.y - piece.cut->box.height});
    }
    output_.Add(&Manifest::images, name, image, pieces.front().element->At());
  }

  void AddSprite(const Piece& piece, const std::string& image, Vec2 corner) const {
    const Element& element = *piece.element;
    const Rect& box = piece.cut->box;
    // The pivot is a fraction of the box from its lower left corner. For a box at (10, 20) of 100
    // by 50, a pivot at (60, 20) gives (0.5, 1), the middle of the top edge.
    Manifest::Sprite sprite{.image = image,
                            .rect = {corner.x, corner.y, box.width, box.height},
                            .pivot = Vec2(piece.pivot.x - box.x, box.Max().y - piece.pivot.y) / box.Size(),
                            .position = drawing_.Position(piece.pivot)};
    if (element.Has("data-slice")) {
      const std::vector<float> n = element.Numbers("data-slice", 4);
      // The second and fourth numbers change places: "1 2 3 4" is stored as 1, 4, 3, 2.
      sprite.border = {n[0], n[3], n[2], n[1]};
    }
    output_.Add(&Manifest::sprites, piece.name, sprite, element.At());
    if (element.Has("data-check")) output_.Add(&Manifest::checkPoints, piece.name, CheckPointsOf(piece), element.At());
  }

  void AddRawPng(const std::string& name, const AtlasPage& page, const Element& element) const {
    const std::string file = output_.Keep(page.Png(context_.cache));
    output_.Add(&Manifest::rawFiles, name, {file, element.At().file}, element.At());
  }

  void AddSheet(const std::string& name, const std::vector<Piece>& pieces) const {
    const Element& first = *pieces.front().element;
    const std::vector<AtlasPage> pages = PackAtlas(CutsOf(pieces), kSheetSide);
    // The XML names a single image, so the sheet must fit on one page.
    if (pages.size() > 1) throw SourceError(first.At(), fmt::format("the sheet \"{}\" overflows", name));
    AddRawPng(name + ".png", pages[0], first);

    pugi::xml_document document;
    pugi::xml_node atlas = document.append_child("TextureAtlas");
    // The path is relative to the XML, which is registered beside the PNG: "a/b" names "b.png".
    atlas.append_attribute("imagePath") = (fs::path(name).filename().string() + ".png").c_str();
    for (const Piece& piece : pieces) {
      if (atlas.find_child_by_attribute("name", piece.name.c_str())) {
        throw SourceError(piece.element->At(), fmt::format("the sheet already has a \"{}\"", piece.name));
      }
      const AtlasPage::Place& place = pages[0].places.at(piece.cut->digest);
      pugi::xml_node entry = atlas.append_child("SubTexture");
      entry.append_attribute("name") = piece.name.c_str();
      // Entries are in pixels from the top left, unlike the manifest's sprites.
      entry.append_attribute("x") = place.left;
      entry.append_attribute("y") = place.top;
      entry.append_attribute("width") = piece.cut->width;
      entry.append_attribute("height") = piece.cut->height;
    }
    std::ostringstream text;
    document.save(text);
    output_.Add(&Manifest::rawFiles, name + ".xml", {context_.KeepBytes(text.str(), ".xml"), first.At().file},
                first.At());
  }

  void AddRig(const Element& element) const {
    const Rig& rig = studio_.RigOf(element);
    // Moves the pivot to the origin and turns y up: a point 3 right of the pivot and 4 above it
    // becomes (3, 4).
    const Affine fromPivot{{1, 0}, {0, -1}, -rig.pivot * kYUp};
    output_.Add(&Manifest::rigs, rig.name,
                {.file = output_.Keep(RigFile(studio_, rig)),
                 .position = drawing_.Position(rig.pivot),
                 .bounds = fromPivot.Bounds(BoundsOf(Pose(rig, rig.Setup(), {}, 0)))},
                element.At());
  }

  void AddMark(const Element& element) const {
    std::vector<Vec2> points = CornersOf(element);
    // The points reach their final coordinates before the bounds are taken, so a turned rect gets
    // the box around its turned corners.
    for (Vec2& point : points) point = drawing_.Position(element.TransformTo().Point(point));
    // Starts with an empty box on the first point, so that the origin does not count unless a
    // point lies there.
    Rect bounds = Rect::Around(points[0], {0, 0});
    for (const Vec2& point : points) {
      bounds = Rect::Between(glm::min(bounds.Min(), point), glm::max(bounds.Max(), point));
    }
    // Points are stored relative to the centre: (0, 0), (10, 0) and (10, 4) have their centre at
    // (5, 2), so the first becomes (-5, -2).
    for (Vec2& point : points) point -= bounds.Center();
    // Shapes without a points attribute are described by centre and size alone.
    if (!element.Has("points")) points.clear();
    output_.Add(&Manifest::marks, drawing_.Name() + "#" + element.Text("data-mark"),
                {bounds.Center(), bounds.Size(), points}, element.At());
  }

  const Context& context_;
  Output& output_;
  Studio& studio_;
  const Drawing& drawing_;
};

}  // namespace

void BakeDrawings(const Context& context) {
  // One studio serves both rounds, so what the first has cut is there for the second.
  Studio studio(context.content, context.cache);
  std::vector<const Source*> cast, others;
  for (const Source* source : context.content.WithEnding(".svg")) {
    (IsCast(source->path) ? cast : others).push_back(source);
  }
  // The cast goes first, or each drawing that places a character would set about cutting it out.
  for (const auto& sources : {cast, others}) {
    ParallelForEach(sources, [&](const Source* source) {
      DrawingBaker(context, studio, studio.FindDrawing(source->Without(".svg"), source->At())).Bake();
    });
  }
}

}  // namespace tavi::bake
