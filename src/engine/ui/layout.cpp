#include "engine/ui/layout.h"

#include "engine/scene/live_list.h"

namespace tavi {
namespace {

// A pass settles at least one level of nesting. The limit only stops rules that contradict each other.
constexpr int kMaxPasses = 8;

LiveList<LayoutRule> rules;

}  // namespace

Vec2 Fractions(Alignment alignment) {
  const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  return Vec2(column, 2 - row) / 2.f;
}

void LayoutRule::Enabled() { rules.Add(this); }

void LayoutRule::ApplyAll() {
  bool changed = true;
  for (int pass = 0; changed && pass < kMaxPasses; ++pass) {
    changed = false;
    rules.ForEach([&changed](LayoutRule& rule) { changed |= rule.Apply(); });
  }
}

}  // namespace tavi
