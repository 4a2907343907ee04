/*
 * Turns a view into batches of quads. Build collects the items in order, and for each one sets the
 * route, then the clip, and lets it draw. Quads enter through Add, which drops or cuts what lies
 * outside, and Append puts them in the batch that BatchFor picks. The route and clip are shared
 * state, so both must be set before a quad is added.
 */
#include "engine/graphics/draw_list.h"

#include <algorithm>
#include <limits>

#include "engine/graphics/brush.h"
#include "engine/graphics/quad_clipping.h"

namespace tavi {
namespace {

using Box = DrawList::Box;

// How hard a quad looks for an earlier batch to join.
constexpr std::size_t kBatchesSearched = 12, kBoxesCompared = 96;

Box ToBox(const Rect& rect) { return {rect.Min(), rect.Max()}; }

Box BoxRound(const GpuQuad& quad) {
  const auto& [a, b, c, d] = quad.corners;
  return {glm::min(glm::min(a.position, b.position), glm::min(c.position, d.position)),
          glm::max(glm::max(a.position, b.position), glm::max(c.position, d.position))};
}

// Boxes that merely share an edge do not overlap, so tiles laid side by side never block each
// other's batches.
bool Overlap(const Box& a, const Box& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool Holds(const Box& outer, const Box& inner) {
  return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

// A batch stores at most one box more than the limit. That extra one means the list may be
// incomplete, so the bounds alone then decide, and the answer errs towards touching.
bool MayTouch(const DrawList::Batch& batch, const Box& box) {
  if (!Overlap(batch.bounds, box)) return false;
  return batch.boxes.size() > kBoxesCompared || std::any_of(batch.boxes.rbegin(), batch.boxes.rend(),
                                                            [&box](const Box& other) { return Overlap(other, box); });
}

// Two shared coordinates are enough only because a solid quad is promised to be a parallelogram.
bool IsUpright(const GpuQuad& quad) {
  const auto& [a, b, c, d] = quad.corners;
  return a.position.y == b.position.y && a.position.x == d.position.x;
}

// The area of the parallelogram on sides ab and ac. For (0,0), (1,0), (1,1) it is 1, the area of
// the whole square.
float Spanned(Vec2 a, Vec2 b, Vec2 c) { return glm::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)); }

}  // namespace

void DrawList::Reset(const Rect& area, int pixelWidth) {
  const float pixelsPerUnit = static_cast<float>(pixelWidth) / area.width;
  area_ = area;
  pixelsPerArea_ = pixelsPerUnit * pixelsPerUnit;
  visible_ = ToBox(area);
  clip_ = {Vec2(-1e9f), Vec2(1e9f)};
  route_ = {};
  used_ = 0;
  sheets_.clear();
}

void DrawList::Build(const View& view, int pixelWidth) {
  Reset(view.area, pixelWidth);
  order_.Collect(view);
  for (const DrawOrder::Item& item : order_.Items()) {
    const DrawOrder::Scope& scope = order_.ScopeOf(item);
    const Color tint = item.drawable->color.WithAlpha(Clamp01(item.drawable->color.a) * scope.alpha);
    // A hidden mask has alpha 0 and stops here. PrepareMask still paints it, in white, when
    // something needs it.
    if (tint.a <= 0) continue;
    // PrepareMask leaves the route on a sheet, and this assignment, made after it returns, brings
    // it back to the picture.
    route_ = {.mask = scope.mask < 0 ? 0 : PrepareMask(scope.mask)};
    Paint(item, tint);
  }
}

int DrawList::DrawCallCount() const {
  // The batch that wipes a sheet stays in the list even if its mask draws nothing, and is then not
  // counted.
  return static_cast<int>(std::ranges::count_if(Batches(), [](const Batch& batch) { return !batch.quads.empty(); }));
}

void DrawList::Paint(const DrawOrder::Item& item, Color tint) {
  clip_ = ToBox(order_.ScopeOf(item).clip);
  Brush brush(*this, item.drawable->material.get());
  brush.transform = item.node->ToWorld();
  brush.tint = tint;
  Guarded(item.drawable, [&] { item.drawable->Draw(brush); });
}

/// Has the mask drawn into its sheet, through the masks round it, unless it is there already. Gives the sheet.
int DrawList::PrepareMask(int index) {
  const DrawOrder::Item& mask = order_.MaskAt(index);
  const int outer = order_.ScopeOf(mask).mask;
  // Outer masks come first, as this one is drawn through them: a mask inside a mask gets sheet 2,
  // and the outer one sheet 1.
  const int outerSheet = outer < 0 ? 0 : PrepareMask(outer);
  const int sheet = outerSheet + 1;
  if (std::ssize(sheets_) >= sheet && sheets_[outerSheet] == index) return sheet;

  // Cutting the list also forgets deeper sheets, which were drawn through the mask now replaced.
  // They are made anew when next needed.
  sheets_.resize(sheet);
  sheets_.back() = index;
  route_ = {.target = sheet, .mask = outerSheet};
  OpenBatch({}).wipesTarget = true;
  Paint(mask, Color::White());
  return sheet;
}

void DrawList::Add(const Style& style, const GpuQuad& quad, bool solid) {
  const Box box = BoxRound(quad);
  if (!Overlap(box, visible_) || !Overlap(box, clip_)) return;
  if (!Holds(clip_, box)) return AddClipped(style, quad);
  if (!solid || route_ != Route{}) return Append(style, quad, box);

  // A backdrop spares the GPU all that lies behind it.
  const Vec2 slack = area_.Size() * 1e-4f;
  // The slack forgives rounding at the edges: 0.002 units for an area 20 wide.
  if (IsUpright(quad) && Holds({box.min - slack, box.max + slack}, visible_)) {
    used_ = 0;
    // The batches that filled the sheets are dropped with the rest, so the record of their masks
    // must go too, or PrepareMask would reuse a sheet that is never drawn.
    sheets_.clear();
  }
  Append({style.texture, nullptr, Blend::Replace()}, quad, box);
}

void DrawList::AddClipped(const Style& style, const GpuQuad& quad) {
  const ClippedQuad inside = ClipQuad(quad, clip_.min, clip_.max);
  // Cuts the polygon into a fan of quads from corner 0. Five corners give 0,1,2,3 and then
  // 0,3,4,4, whose second triangle is empty. Fewer than three corners give nothing.
  for (int second = 1; second + 1 < inside.count; second += 2) {
    const auto& corners = inside.corners;
    const int last = std::min(second + 2, inside.count - 1);
    const GpuQuad piece{corners[0], corners[second], corners[second + 1], corners[last]};
    Append(style, piece, BoxRound(piece));
  }
}

void DrawList::Append(const Style& style, const GpuQuad& quad, const Box& box) {
  Batch& batch = BatchFor(style, box);
  batch.quads.push_back(quad);
  if (batch.boxes.size() <= kBoxesCompared) batch.boxes.push_back(box);
  batch.bounds = {glm::min(batch.bounds.min, box.min), glm::max(batch.bounds.max, box.max)};

  const auto& [a, b, c, d] = quad.corners;
  const float shown = Spanned(a.position, b.position, c.position) * pixelsPerArea_;
  if (!style.texture || shown <= 0) return;
  // Stored pixels for each one shown: a whole 256 by 256 texture on 128 by 128 pixels gives 4.
  // Quads without area have left already, as they would divide by zero.
  const float density = Spanned(a.uv, b.uv, c.uv) * style.texture->StoredPixelCount() / shown;
  batch.leastDensity = std::min(batch.leastDensity, density);
  batch.mostDensity = std::max(batch.mostDensity, density);
}

// The earliest leaves most room for the quads that follow: in a row of framed icons, all the frames join one batch.
DrawList::Batch& DrawList::BatchFor(const Style& style, const Box& box) {
  const auto suits = [&](const Batch& batch) { return batch.style == style && batch.route == route_; };
  const auto end = batches_.begin() + static_cast<std::ptrdiff_t>(used_);
  const auto first = std::find_if(end - static_cast<std::ptrdiff_t>(std::min(used_, kBatchesSearched)), end, suits);
  Batch* found = nullptr;
  // Walks back from the newest batch and stops at one that the quad may touch. With frames and
  // then icons listed, a new frame clear of the icons joins the frames, while one over an icon
  // opens a third batch.
  for (auto batch = end; batch != first;) {
    // This comes before the test for touching, since a quad may join a batch it overlaps: it is
    // added last there.
    if (suits(*--batch)) found = &*batch;
    // A sheet holds one mask after another, so what uses one stays on its side of a wipe.
    if (batch == first || (batch->route.target == 0 ? MayTouch(*batch, box) : route_ != Route{})) break;
  }
  return found ? *found : OpenBatch(style);
}

DrawList::Batch& DrawList::OpenBatch(const Style& style) {
  if (used_ == batches_.size()) batches_.emplace_back();
  // Batches are reused, so each field must be set afresh. The reference holds only until another
  // batch is opened, which may move them all.
  Batch& batch = batches_[used_++];
  batch.style = style;
  batch.route = route_;
  batch.wipesTarget = false;
  batch.leastDensity = std::numeric_limits<float>::max();
  batch.mostDensity = 0;
  batch.quads.clear();
  batch.boxes.clear();
  // Inside out, so that the first box that overlaps the visible area becomes the bounds as it is.
  batch.bounds = {visible_.max, visible_.min};
  return batch;
}

}  // namespace tavi
