/*
 * Walks the node tree and lists the live drawables, each with the scope that holds what its
 * ancestors do to it. Visit rejects a node or passes it on, VisitGroup wraps canvases and sort
 * groups, and VisitContent applies modifiers and descends. Items are added in hierarchy order.
 * Where sorting applies, each item or group also leaves a run, and SortRuns reorders whole runs
 * once their group is complete.
 */
#include "engine/graphics/draw_order.h"

#include <algorithm>
#include <bit>

#include "engine/graphics/canvas.h"

namespace tavi {
namespace {

constexpr Rect kEverywhere{-1e4f, -1e4f, 2e4f, 2e4f};

template <class Action>
void ForEachVisual(const Node& node, Action action) {
  for (const auto& component : node.ComponentList()) {
    if (component->IsVisual() && component->IsLive()) action(static_cast<Visual&>(*component));
  }
}

/// Smaller keys are drawn first.
std::uint64_t SortKey(const Sorted& sorted, float z) {
  constexpr int kOrderLimit = 1 << 23;
  // Shifts the order to be non-negative, so that it compares rightly as unsigned: -1 becomes
  // 8388607, just below the 8388608 of order 0. The clamp keeps it within 24 bits, clear of the
  // layer above.
  const auto order = std::clamp(sorted.sortingOrder, -kOrderLimit, kOrderLimit - 1) + kOrderLimit;
  const auto bits = std::bit_cast<std::uint32_t>(0 - z);  // Never -0, which would sort apart from 0.
  // Makes float bits sort as unsigned numbers: negatives are inverted, others get the top bit. z =
  // 2 gives 0x3FFFFFFF and z = 1 gives 0x407FFFFF, so the farther one is drawn first.
  const std::uint32_t nearness = bits >> 31 ? ~bits : bits | 1u << 31;
  return static_cast<std::uint64_t>(sorted.sortingLayer) << 56 | static_cast<std::uint64_t>(order) << 32 | nearness;
}

Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.Min(), b.Min());
  // Rectangles that lie apart give an empty one, not an inverted one: 0 to 1 and 2 to 3 give 2 to
  // 2.
  return Rect::Between(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

}  // namespace

struct DrawOrder::Parts {
  Canvas* canvas = nullptr;
  const SortGroup* group = nullptr;
  bool draws = false;
  bool modifies = false;
};

// If a node has several live canvases or sort groups, the last of each kind counts.
DrawOrder::Parts DrawOrder::PartsOf(const Node& node) {
  Parts parts;
  ForEachVisual(node, [&parts](Visual& visual) {
    const Visual::Role role = visual.GetRole();
    if (role == Visual::Role::Canvas) parts.canvas = static_cast<Canvas*>(&visual);
    if (role == Visual::Role::SortGroup) parts.group = static_cast<SortGroup*>(&visual);
    parts.draws |= role == Visual::Role::Drawable;
    parts.modifies |= role == Visual::Role::Modifier;
  });
  return parts;
}

void DrawOrder::Collect(const View& view) {
  view_ = view;
  items_.clear();
  masks_.clear();
  runs_.clear();
  breakaways_.clear();
  scopes_.assign(1, {.clip = kEverywhere});

  for (const auto& top : Node::Root().ChildList()) Visit(*top, 0, true);
  // Goes by index and copies the entry, since a visit may find further canvases and grow the list.
  // VisitGroup is called directly, because Visit would only put the canvas off again.
  for (std::size_t next = 0; next < breakaways_.size(); ++next) {
    const auto [node, scope] = breakaways_[next];
    VisitGroup(*node, PartsOf(*node), scope, true);
  }
  SortRuns(0);
}

void DrawOrder::Visit(const Node& node, int scope, bool sorting) {
  // Leaves out the whole subtree, not just this node.
  if (!node.IsActive() || node.ToWorld().Collapsed()) return;
  const Parts parts = PartsOf(node);
  if (parts.canvas && !scopes_[scope].canvas && !view_.Reaches(node.Position().z)) return;

  if (parts.canvas && parts.canvas->overrideSorting) {
    // Only the fade is carried over. Clip, mask and outer canvas are left behind.
    breakaways_.emplace_back(&node, AddScope({.alpha = scopes_[scope].alpha, .clip = kEverywhere}));
  } else if (parts.canvas || parts.group) {
    VisitGroup(node, parts, scope, sorting);
  } else {
    VisitContent(node, parts, scope, sorting);
  }
}

void DrawOrder::VisitGroup(const Node& node, const Parts& parts, int scope, bool sorting) {
  if (parts.canvas) {
    // A copy, because AddScope may move the scopes in memory.
    Scope inner = scopes_[scope];
    inner.canvas = parts.canvas;
    scope = AddScope(inner);
  }
  const int begin = static_cast<int>(items_.size());
  const std::size_t firstRun = runs_.size();
  // Only a sort group sorts its content. Under a plain canvas no runs are made and the hierarchy
  // order stands.
  VisitContent(node, parts, scope, parts.group != nullptr);
  // The inner runs must be sorted and gone before the group adds its own, which then covers all
  // its items as one.
  SortRuns(firstRun);
  if (sorting) AddRun(parts.canvas ? static_cast<const Sorted&>(*parts.canvas) : *parts.group, node, begin);
}

void DrawOrder::VisitContent(const Node& node, const Parts& parts, int scope, bool sorting) {
  if (parts.modifies) {
    DrawEffects effects;
    ForEachVisual(node, [&effects](Visual& visual) {
      if (visual.GetRole() != Visual::Role::Modifier) return;
      Guarded(&visual, [&] { static_cast<DrawModifier&>(visual).Modify(effects); });
    });
    Scope own = scopes_[scope];
    // The order matters here: the fade reaches the node's own drawables, while clip and mask are
    // added afterwards and reach only the children.
    own.alpha *= Clamp01(effects.alpha);
    scope = AddScope(own);
    AddDrawables(node, scope, sorting, effects.hideMask ? effects.mask : nullptr);
    scope = ScopeUnder(node, effects, scope);
  } else if (parts.draws) {
    AddDrawables(node, scope, sorting, nullptr);
  }
  for (const auto& child : node.ChildList()) Visit(*child, scope, sorting);
}

void DrawOrder::AddDrawables(const Node& node, int scope, bool sorting, const Drawable* hidden) {
  // The layer hides only this node's drawables. Its children are still visited and judged by their
  // own layers.
  if (!view_.layers.Has(node.layer)) return;
  // Under a canvas z is often a mere counter, and only the canvas's own counts.
  if (!scopes_[scope].canvas && !view_.Reaches(node.Position().z)) return;
  ForEachVisual(node, [&](Visual& visual) {
    if (visual.GetRole() != Visual::Role::Drawable) return;
    auto& drawable = static_cast<Drawable&>(visual);
    Item& item = items_.emplace_back(&drawable, &node, scope);
    if (&drawable == hidden) {
      // The hidden mask stays in the list at alpha 0, in a scope of its own, so that its siblings
      // remain visible.
      Scope unseen = scopes_[scope];
      unseen.alpha = 0;
      item.scope = AddScope(unseen);
    }
    if (sorting) AddRun(drawable, node, static_cast<int>(items_.size()) - 1);
  });
}

void DrawOrder::AddRun(const Sorted& sorted, const Node& node, int begin) {
  const int end = static_cast<int>(items_.size());
  if (end > begin) runs_.emplace_back(SortKey(sorted, node.Position().z), begin, end);
}

/// Puts the items of the runs from `firstRun` on in order, and forgets those runs.
void DrawOrder::SortRuns(std::size_t firstRun) {
  const std::span<Run> runs = std::span(runs_).subspan(firstRun);
  // Equal keys fall back on the position in the hierarchy, as the sort itself does not keep their
  // order.
  const auto before = [](const Run& a, const Run& b) { return a.key != b.key ? a.key < b.key : a.begin < b.begin; };
  if (!std::ranges::is_sorted(runs, before)) {
    const int begin = runs.front().begin;
    std::ranges::sort(runs, before);
    shuffled_.clear();
    // The runs cover their stretch of items without gaps, so the copy fills it exactly. Runs 0 to
    // 2 with key 5 and 2 to 3 with key 3 give items 2, 0, 1.
    for (const Run& run : runs) {
      for (int index = run.begin; index < run.end; ++index) shuffled_.push_back(items_[index]);
    }
    std::ranges::copy(shuffled_, items_.begin() + begin);
  }
  runs_.resize(firstRun);
}

int DrawOrder::AddScope(Scope scope) {
  scopes_.push_back(scope);
  return static_cast<int>(scopes_.size()) - 1;
}

int DrawOrder::ScopeUnder(const Node& node, const DrawEffects& effects, int scope) {
  Scope inner = scopes_[scope];
  if (effects.clip) inner.clip = Intersection(inner.clip, *effects.clip);
  if (effects.mask) {
    inner.mask = static_cast<int>(masks_.size());
    // The mask keeps the scope outside itself, and through it DrawList finds the next mask
    // outwards.
    masks_.emplace_back(effects.mask, &node, scope);
  }
  return AddScope(inner);
}

}  // namespace tavi
