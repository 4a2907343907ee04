#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/paint/scribble_check_data.h"
#include "tools/paint/stroke.h"

namespace tavi {

class RenderTexturePainter;

/// Tells how much of a surface has been painted without looking at a pixel: it is given the painter's strokes, and
/// ticks off the check points that they pass.
class PaintCompleteChecker final : public Component {
 public:
  /// The share of the points passed. With no points at all there is nothing to paint, and it is 1.
  float Progress() const;
  /// In the world.
  std::vector<Vec2> UnpaintedPoints() const;
  void Reset();

  /// Like the painter's. `isReverse` brings passed points back.
  void Drawing(Vec2 screenPos, Ref<Camera> camera = {}, bool isReverse = false);
  void ClickDraw(Vec2 screenPos, Ref<Camera> camera = {}, bool isReverse = false);
  void EndDraw() { stroke_.End(); }

  /// Takes the brush's size from the painter's pen, as Reset and SetBrushScale do. Later changes of the pen go unseen.
  void RefreshBrush();
  float BrushScale() const { return brushScale_; }
  void SetBrushScale(float scale);

  /// The grid cell round each check point, under "x+y"; nothing without `checkData`.
  std::optional<std::map<std::string, Rect>> GetGridsDic() const;

  ScribbleCheckDataPtr checkData;
  /// Works on a copy of the points. Without it they are used up, for everyone who shares the data.
  bool canResetData = false;
  Ref<RenderTexturePainter> painter;  ///< By default the one beside it.

 private:
  void Begin() override;
  float BrushReach();
  void Pass(Vec2 center, bool isReverse);

  ScribbleCheckDataPtr unpassed_;
  std::vector<Vec2> passed_;
  std::size_t totalCount_ = 0;
  float brushScale_ = 1;
  float brushReach_ = 0;  // Half the pen's smaller side, in the node's units.
  Stroke stroke_;
};

}  // namespace tavi
