/*
 * Picks a line by a call count that the caller owns and speaks it aside, so SayAgain keeps the
 * instruction before it.
 */
#include "levelframe/view/praise.h"

#include "engine/core/random.h"
#include "levelframe/view/voice.h"

namespace tavi {

void Praise::Say(int& calls) const {
  ++calls;
  if (lines.empty() || (everyOther && calls % 2 == 0)) return;
  const int count = static_cast<int>(lines.size());
  // With `everyOther`, calls 1, 3 and 5 give turns 0, 1 and 2.
  const int turn = everyOther ? calls / 2 : calls;
  Voice::SayAside(lines[atRandom ? Random::Range(0, count) : turn % count]);
}

}  // namespace tavi
