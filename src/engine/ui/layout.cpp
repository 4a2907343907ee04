#include "engine/ui/layout.h"

#include "engine/core/world_local.h"

namespace tavi {
namespace {

// A pass settles at least one level of nesting. The limit only stops rules that contradict each other.
constexpr int kMaxPasses = 8;

WorldLocal<std::vector<Ref<LayoutRule>>> rules;

}  // namespace

Vec2 Fractions(Alignment alignment) {
  const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  return Vec2(column, 2 - row) / 2.f;
}

void LayoutRule::Enabled() {
  if (!std::exchange(listed_, true)) rules->emplace_back(this);
}

void LayoutRule::ApplyAll() {
  std::erase_if(*rules, [](Ref<LayoutRule> rule) { return !rule || !(rule->listed_ = rule->IsLive()); });

  bool changed = true;
  for (int pass = 0; changed && pass < kMaxPasses; ++pass) {
    changed = false;
    for (const Ref<LayoutRule> rule : *rules) changed |= rule->Apply();
  }

  std::vector<Ref<LayoutRule>> newcomers;
  for (const Ref<LayoutRule> rule : *rules) {
    if (!std::exchange(rule->laidOut_, true)) newcomers.push_back(rule);
  }
  for (const Ref<LayoutRule> rule : newcomers) {
    if (rule) Guarded(rule.Get(), [rule] { rule->LaidOut(); });
  }
}

}  // namespace tavi
