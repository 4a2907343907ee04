#pragma once

#include <string>
#include <vector>

#include "engine/scene/record.h"

namespace tavi {

/// A way of praising the child. In a scene: `{lines: [Vo/f_nice, Vo/f_great], everyOther: true}`.
struct Praise {
  /// Call n, counted from 1, says line n; with `everyOther`, line n / 2. Past the last line it starts again.
  std::vector<std::string> lines;
  bool everyOther = false;  ///< Only the 1st, 3rd, 5th … calls speak.
  bool atRandom = false;    ///< Any of the lines.

  /// Counts one more call, and speaks if it is that call's turn. Several kinds of praise may share a count.
  void Say(int& calls) const;

  TAVI_RECORD(lines, everyOther, atRandom)
};

}  // namespace tavi
