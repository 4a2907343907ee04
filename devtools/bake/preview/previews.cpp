/*
 * Draws three kinds of preview and returns each as PNG bytes: a whole drawing, a sheet of its
 * pieces, and a film of a rig's clips. The sheet and the film share Grid, which hands out labelled
 * cells one by one and leaves the canvas clipped to the newest. For a film, FramesOf poses the rig
 * at chosen times, FilmView finds one view for all frames, and the grid's shape and scale follow
 * from both. Names that cannot be found are blamed on the command line.
 */
#include "bake/preview/previews.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "bake/pieces.h"
#include "bake/preview/canvas.h"
#include "bake/rig/clips.h"
#include "bake/rig/pose.h"

namespace tavi::bake {
namespace {

const Location kCommandLine{"bake"};
constexpr Color kPaper{1, 1, 1};
constexpr Color kCell{0.76f, 0.85f, 0.9f};
constexpr Color kSpriteRect{0.83f, 0.9f, 0.94f};
constexpr Color kPivot{0.9f, 0, 0.3f};
constexpr float kLabelHeight = 22;
constexpr float kGap = 4;
constexpr float kFilmWidth = 2000;

/// Labelled cells of one size, in rows.
class Grid {
 public:
  // Pitch() reads cell_, so cell_ has to stay declared before canvas_. Rows are rounded up, with
  // at least one: 10 cells in 4 columns need 3 rows.
  Grid(int count, int columns, Vec2 cell)
      : columns_(columns),
        cell_(glm::ceil(cell)),
        canvas_(Pitch() * Vec2(columns, std::max(1, (count + columns - 1) / columns)), kPaper) {}

  /// Starts the next cell, and returns the area to draw in.
  Rect Next(const std::string& label) {
    const Vec2 corner = Pitch() * Vec2(count_ % columns_, count_ / columns_) + kGap / 2;
    ++count_;
    // The clip opens to the whole pitch for the label, which lies below the cell, and then narrows
    // to the cell, so that the caller's drawing cannot run over labels or neighbours.
    canvas_.Clip(Rect::Between(corner, corner + Pitch()));
    canvas_.Label(label, {corner.x, corner.y + cell_.y, cell_.x, kLabelHeight});
    const Rect area = Rect::Between(corner, corner + cell_);
    canvas_.Clip(area);
    canvas_.Fill(area, kCell);
    return area;
  }

  Canvas* operator->() { return &canvas_; }

 private:
  Vec2 Pitch() const { return cell_ + Vec2(kGap, kGap + kLabelHeight); }

  int columns_;
  Vec2 cell_;
  int count_ = 0;
  Canvas canvas_;
};

struct Frame {
  std::string label;
  std::vector<PosedDisplay> pose;
};

std::vector<Frame> FramesOf(const Rig& rig, const RigData& data, const FilmOptions& options) {
  std::vector<const RigData::Clip*> clips;
  for (const std::string& name : options.clips) {
    // FindGesture serves as the check here: it throws for an unknown name before the baked data is
    // searched.
    clips.push_back(data.FindClip(FindGesture(rig, name, kCommandLine).name));
  }
  for (const RigData::Clip& clip : data.clips) {
    if (options.clips.empty()) clips.push_back(&clip);
  }
  if (clips.empty()) return {{"as drawn", Pose(rig, data, {}, 0)}};

  std::vector<Frame> frames;
  for (const RigData::Clip* clip : clips) {
    const int count = options.at ? 1 : options.frames;
    // A loop's end looks like its start, so its frames stop one step short: 8 frames of a 1-second
    // loop end at 0.875. Other clips, and those cut off by `until`, divide by 7 and include the
    // last moment. The minimum of 1 prevents a division by zero for a single frame.
    const int spans = clip->loop && !options.until ? count : std::max(1, count - 1);
    for (int i = 0; i < count; ++i) {
      const float time = options.at.value_or(options.until.value_or(clip->length) * i / spans);
      frames.push_back({fmt::format("{}  {:.2f}", clip->name, time), Pose(rig, data, *clip, time)});
    }
  }
  return frames;
}

/// All that moves; for a rig as large as the screen, the screen.
Rect FilmView(const Rig& rig, const std::vector<Frame>& frames) {
  Rect view;
  for (const Frame& frame : frames) view = Union(view, BoundsOf(frame.pose));
  const Vec2 page = rig.drawing->Size();
  if (!rig.drawing->IsCast() && view.width >= page.x) return Rect::Between({0, 0}, page);
  // Leaves a margin of 8 on each side.
  return Rect::Around(view.Center(), view.Size() + 16.f);
}

CutRef FirstBackdrop(Studio& studio, const Drawing& drawing) {
  const std::vector<const Element*> backdrops = Marked(drawing, "data-backdrop");
  if (backdrops.empty()) return nullptr;
  // The cut covers the whole page, so the transform that places the rig places the backdrop as
  // well.
  return studio.Cut({.shapes = {backdrops.front()}},
                    {.box = Rect::Between({0, 0}, drawing.Size()), .fillsPixels = true});
}

}  // namespace

std::string PreviewPicture(Studio& studio, const std::string& name, bool withHidden, float zoom) {
  const Drawing& drawing = studio.FindDrawing(name, kCommandLine);
  const Picture whole{{&drawing.Root()}, withHidden ? Picture::Scope::Everything : Picture::Scope::FirstSeen};
  Canvas canvas(drawing.Size() * zoom, kCell);
  // The cut has `zoom` pixels to a unit and the transform enlarges by `zoom`, so each pixel of the
  // cut meets one of the canvas.
  canvas.Draw(*studio.Cut(whole, {zoom, Rect::Between({0, 0}, drawing.Size())}), {{zoom, 0}, {0, zoom}});
  return canvas.Png();
}

std::string PreviewSheet(Studio& studio, const std::string& name) {
  const std::vector<Piece> pieces = CutPieces(studio, studio.FindDrawing(name, kCommandLine));
  const int count = static_cast<int>(pieces.size());
  // Slightly more columns than rows: 20 pieces give ceil(sqrt(24)) = 5 columns, and 2000 / 5 = 400
  // is then clamped to cells of 300. An empty drawing still gets one column.
  const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(count * 1.2f))));
  Grid grid(count, columns, Vec2(Clamp(kFilmWidth / columns, 120, 300)));
  for (const Piece& piece : pieces) {
    const Rect& box = piece.cut->box;
    // Without a '#', find gives npos, and npos + 1 wraps to 0, so the full name is shown.
    const Rect area =
        grid.Next(fmt::format("{} {:.0f}×{:.0f}", piece.name.substr(piece.name.find('#') + 1), box.width, box.height));
    const Affine transform = Fit(box, Rect::Around(area.Center(), area.Size() - 12.f), 1.5f);
    grid->Fill(transform.Bounds(box), kSpriteRect);
    grid->Draw(*piece.cut, transform);
    grid->Fill(Rect::Around(transform.Point(piece.pivot), {11, 1.5f}), kPivot);
    grid->Fill(Rect::Around(transform.Point(piece.pivot), {1.5f, 11}), kPivot);
  }
  return grid->Png();
}

std::string PreviewFilm(Studio& studio, const std::string& name, const FilmOptions& options) {
  const Rig& rig = studio.RigOf(studio.FindRig(name, kCommandLine));
  const RigData data = RigData::Decode(ReadFile(RigFile(studio, rig)));
  const std::vector<Frame> frames = FramesOf(rig, data, options);
  const Rect view = FilmView(rig, frames);
  const CutRef backdrop = FirstBackdrop(studio, *rig.drawing);

  const int count = static_cast<int>(frames.size());
  // More frames than one clip has means several clips, and a row then holds exactly one clip.
  const bool rowForEachClip = !options.at && count > options.frames;
  // Chosen so that the film is about as wide as it is high: 8 frames of 100×200 give sqrt(16) = 4
  // columns and 2 rows, or 400×400.
  const int squarest = static_cast<int>(std::ceil(std::sqrt(count * view.height / view.width)));
  const int columns = rowForEachClip ? options.frames : std::clamp(squarest, 1, count);
  // Narrows wide films to about kFilmWidth before zoom: 8 columns of a view 500 wide get a scale
  // of 0.5. With `at`, only the zoom counts.
  const float scale = options.zoom * (options.at ? 1 : std::min(1.5f, kFilmWidth / columns / view.width));
  Grid grid(count, columns, view.Size() * scale);
  for (const Frame& frame : frames) {
    const Affine transform = Fit(view, grid.Next(frame.label), scale);
    if (backdrop) grid->Draw(*backdrop, transform);
    for (const PosedDisplay& posed : frame.pose) {
      grid->Draw(*posed.display->cut, transform * posed.transform, posed.color);
    }
  }
  return grid->Png();
}

}  // namespace tavi::bake
