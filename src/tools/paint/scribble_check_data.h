#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/record.h"

namespace tavi {

class Data;
class Node;
struct ScribbleCheckData;
using ScribbleCheckDataPtr = std::shared_ptr<ScribbleCheckData>;

/// Points spread over an area: what a brush has to pass, or where foam can sit.
struct ScribbleCheckData {
  /// Those of a picture drawn with `data-check`, shared by all who ask for them; null when there are none.
  static ScribbleCheckDataPtr Find(std::string_view name);

  Vec2 gridSize;                  ///< In pixels.
  std::vector<Vec2> checkPoints;  ///< From the picture's centre, in units of 100 pixels.
  TAVI_RECORD(gridSize, checkPoints)
};

/// A picture's name, `{gridSize: 40, checkPoints: [[0, 0], …]}`, or `~`.
void Read(const Data& data, ScribbleCheckDataPtr& value, const Node& origin);

}  // namespace tavi
