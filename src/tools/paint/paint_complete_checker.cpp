/*
 * Progress is counted on two lists of points in the node's local units. Reset fills the unpassed
 * list and empties the passed one, then strokes and clicks move the points near the brush from one
 * to the other, or back when reversed. The brush's reach is cached from the painter's pen, so it
 * must be refreshed when that pen changes.
 */
#include "tools/paint/paint_complete_checker.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/describe.h"
#include "tools/paint/render_texture_painter.h"

namespace tavi {
namespace {

/// The rim of the pen does not count, so a point is passed only when it is well covered.
constexpr float kCountedShare = 0.75f;

}  // namespace

TAVI_COMPONENT(PaintCompleteChecker, Component) {
  TAVI_FIELDS(checkData, canResetData, painter);
  type.Property<&Self::BrushScale, &Self::SetBrushScale>("BrushScale");
  TAVI_METHODS(Reset);
}

void PaintCompleteChecker::Begin() {
  if (!painter) painter = Get<RenderTexturePainter>();
  Reset();
}

void PaintCompleteChecker::Reset() {
  const ScribbleCheckDataPtr data = checkData ? checkData : std::make_shared<ScribbleCheckData>();
  // Without a copy, Pass erases from the shared data itself, and a later Reset counts only the
  // points left there.
  unpassed_ = canResetData ? std::make_shared<ScribbleCheckData>(*data) : data;
  passed_.clear();
  totalCount_ = data->checkPoints.size();
  if (totalCount_ == 0) Log::Error(Label() + " has no check points");
  RefreshBrush();
}

float PaintCompleteChecker::Progress() const {
  if (!unpassed_) return 0;
  // With 50 of 200 points left this gives 1 - 0.25 = 0.75.
  return totalCount_ == 0 ? 1 : 1 - static_cast<float>(unpassed_->checkPoints.size()) / totalCount_;
}

std::vector<Vec2> PaintCompleteChecker::UnpaintedPoints() const {
  if (!unpassed_) return {};
  std::vector<Vec2> points = unpassed_->checkPoints;
  for (Vec2& point : points) point = node()->ToWorld().Point(point);
  return points;
}

void PaintCompleteChecker::RefreshBrush() {
  if (!painter || !painter->penTex) return;
  const Vec2 pen = painter->penTex->Size();
  // A pen of 64 by 80 pixels with both scales at 1 reaches 64 / 2 / 100 = 0.32 units.
  brushReach_ = brushScale_ * painter->brushScale * std::min(pen.x, pen.y) / 2 / kPixelsPerUnit;
}

void PaintCompleteChecker::SetBrushScale(float scale) {
  brushScale_ = scale;
  RefreshBrush();
}

float PaintCompleteChecker::BrushReach() {
  if (brushReach_ <= 0) RefreshBrush();  // A tool may have brought the pen since the reset.
  return brushReach_;
}

void PaintCompleteChecker::Drawing(Vec2 screenPos, Ref<Camera> camera, bool isReverse) {
  const StrokeLeg leg = stroke_.To(ScreenToLocal(*node(), screenPos, camera));
  // Samples are spaced by the full reach while each one counts 0.75 of it to either side, so
  // neighbouring circles overlap along the stroke.
  for (const Vec2& center : leg.Samples(BrushReach())) Pass(center, isReverse);
}

void PaintCompleteChecker::ClickDraw(Vec2 screenPos, Ref<Camera> camera, bool isReverse) {
  Pass(ScreenToLocal(*node(), screenPos, camera), isReverse);
}

void PaintCompleteChecker::Pass(Vec2 center, bool isReverse) {
  if (!unpassed_) return;
  std::vector<Vec2>& from = isReverse ? passed_ : unpassed_->checkPoints;
  std::vector<Vec2>& to = isReverse ? unpassed_->checkPoints : passed_;
  const auto reached = [center, radius = kCountedShare * BrushReach()](Vec2 point) {
    return glm::distance(point, center) < radius;
  };
  // The points must be copied before they are erased, or they would be lost to both lists.
  std::ranges::copy_if(from, std::back_inserter(to), reached);
  std::erase_if(from, reached);
}

std::optional<std::map<std::string, Rect>> PaintCompleteChecker::GetGridsDic() const {
  if (!checkData) return {};
  std::map<std::string, Rect> cells;
  for (const Vec2& point : checkData->checkPoints) {
    // std::to_string writes six decimals, so the point (1.5, 2) is filed under
    // "1.500000+2.000000".
    cells[std::to_string(point.x) + "+" + std::to_string(point.y)] =
        Rect::Around(point, checkData->gridSize / kPixelsPerUnit);
  }
  return cells;
}

}  // namespace tavi
