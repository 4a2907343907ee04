#pragma once

#include "engine/scene/event.h"
#include "engine/ui/scroll_view.h"
#include "frame/widgets/page_indicator.h"

namespace tavi {

/// A scroll view that comes to rest on one of its content's children. A flick, or a drag of more than half the view,
/// turns the page. It follows drags only while the graphic on its own node takes hits.
class PageView final : public ScrollView, public IPage, public PointerUpHandler, public PointerExitHandler {
 public:
  /// The index of the last page.
  int totalPage() const { return totalPage_; }
  int currentPage() const { return currentPage_; }
  bool HasNextPage() const { return currentPage_ < totalPage_; }
  bool HasPrevPage() const { return currentPage_ > 0; }

  /// Counts the pages, makes their dots and puts the current page in place.
  Ref<PageView> Init(int page = 0);
  /// Ends a drag, so that asking for the current page glides back to it.
  void GotoPage(int index, bool anim);
  void ShowPage(int index) override { GotoPage(index, true); }
  void NextPage();
  void PrevPage();

  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void CancelDrag() override;
  void OnPointerUp(PointerEvent& event) override { OnEndDrag(event); }
  void OnPointerExit(PointerEvent&) override { fingerInside_ = false; }

  Ref<PageIndicator> pageIndicator;  ///< Optional.
  float pageDamp = 0.2f;             ///< The share of the remaining way that a glide covers in a step.
  bool dragEnableOutSide = true;
  bool autoInit = true;  ///< Runs Init whenever the layout has changed the pages.
  Event<> onScrollOver, onPageChange;

 private:
  bool Apply() override;
  void LateTick() override;

  int Axis() const { return horizontal ? 0 : 1; }
  bool IsTouchable() const;
  Vec2 PagePosition(int index) const { return -content->Child(index)->AnchoredPosition(); }
  /// Positive toward the next page.
  float Forward(Vec2 move) const { return horizontal ? -move.x : move.y; }
  void Glide();

  int totalPage_ = 0;
  int currentPage_ = 0;
  Vec2 end_;
  Vec2 dragStart_;
  float dragTime_ = 0;
  bool measured_ = false;
  bool dragged_ = false;
  bool gliding_ = false;
  bool fingerInside_ = false;
};

}  // namespace tavi
