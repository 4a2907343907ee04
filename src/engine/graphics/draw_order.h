#pragma once

#include <span>
#include <vector>

#include "engine/graphics/drawable.h"
#include "engine/graphics/view.h"

namespace tavi {

class Canvas;

/// Everything that a view shows, back to front: the one order that both drawing and hits follow. Transparent things
/// are in it; inactive ones and those at scale 0 are not. It holds plain pointers, so use it within the step.
class DrawOrder {
 public:
  /// What the nodes above an item do to it.
  struct Scope {
    Canvas* canvas = nullptr;  ///< The nearest one.
    float alpha = 1;
    Rect clip;      ///< In the world.
    int mask = -1;  ///< The innermost one, for MaskAt.
  };

  struct Item {
    Drawable* drawable = nullptr;
    const Node* node = nullptr;
    int scope = 0;
  };

  /// Keep the object from call to call, and this allocates nothing.
  void Collect(const View& view);

  std::span<const Item> Items() const { return items_; }
  const Scope& ScopeOf(const Item& item) const { return scopes_[item.scope]; }
  const Item& MaskAt(int index) const { return masks_[index]; }

 private:
  /// A run of items that stays together when its group is sorted.
  struct Run {
    std::uint64_t key;
    int begin, end;
  };
  struct Breakaway {
    const Node* node;
    int scope;
  };
  struct Parts;

  static Parts PartsOf(const Node& node);
  void Visit(const Node& node, int scope, bool sorting);
  void VisitGroup(const Node& node, const Parts& parts, int scope, bool sorting);
  void VisitContent(const Node& node, const Parts& parts, int scope, bool sorting);
  void AddDrawables(const Node& node, int scope, bool sorting, const Drawable* hidden);
  void AddRun(const Sorted& sorted, const Node& node, int begin);
  void SortRuns(std::size_t firstRun);
  int AddScope(Scope scope);
  int ScopeUnder(const Node& node, const DrawEffects& effects, int scope);

  View view_;
  std::vector<Item> items_, masks_, shuffled_;
  std::vector<Scope> scopes_;
  std::vector<Run> runs_;
  std::vector<Breakaway> breakaways_;
};

}  // namespace tavi
