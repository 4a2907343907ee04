/*
 * Turns a free scroll into one that settles page by page. A drag moves the content through
 * ScrollView; its release picks a page, GotoPage records that page's position in end_, and
 * LateTick glides there. The flags dragged_ and gliding_ decide which of the two moves the content
 * in a tick.
 */
#include "frame/widgets/page_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/describe.h"
#include "engine/ui/graphic.h"

namespace tavi {
namespace {

constexpr float kFlickDistance = 50;
constexpr float kFlickSeconds = 0.2f;
constexpr float kArrivalDistance = 1;

}  // namespace

TAVI_COMPONENT(PageView, ScrollView) {
  TAVI_FIELDS(pageIndicator, pageDamp, dragEnableOutSide, autoInit, onScrollOver, onPageChange);
  TAVI_METHODS(ShowPage, NextPage, PrevPage);
}

bool PageView::Apply() {
  if (!autoInit || !content || content->ChildCount() == 0) return false;
  // Nothing is rebuilt while the page count and the current page's position are as last measured;
  // a child added, removed or shifted by the layout leads to Init.
  if (measured_ && totalPage_ == content->ChildCount() - 1 && end_ == PagePosition(currentPage_)) return false;
  Init();
  return true;
}

Ref<PageView> PageView::Init(int) {
  if (horizontal || vertical) content->SetPivot(horizontal ? Vec2(0, 0.5f) : Vec2(0.5f, 1));
  totalPage_ = content->ChildCount() - 1;
  // When pages have gone, the current one falls back to the last: page 4 of a content now holding
  // three becomes 2.
  currentPage_ = std::min(currentPage_, std::max(totalPage_, 0));
  end_ = PagePosition(currentPage_);
  content->SetAnchoredPosition(end_);
  measured_ = true;
  if (pageIndicator) {
    pageIndicator->iPage = this;
    pageIndicator->Build(totalPage_ + 1);
    pageIndicator->ShowPage(currentPage_);
  }
  return this;
}

void PageView::GotoPage(int index, bool anim) {
  // Cleared before the early return: a drag released on the same page leaves gliding_ set by
  // OnBeginDrag, and LateTick then brings the content back.
  dragged_ = false;
  if (index == currentPage_) return;
  end_ = PagePosition(index);
  currentPage_ = index;
  gliding_ = anim;
  // Listeners already see the new currentPage(), but the content has not moved yet.
  onPageChange.Raise();
  if (pageIndicator) pageIndicator->ShowPage(currentPage_);
  if (!anim) content->SetAnchoredPosition(end_);
}

void PageView::NextPage() {
  if (HasNextPage()) GotoPage(currentPage_ + 1, true);
}

void PageView::PrevPage() {
  if (HasPrevPage()) GotoPage(currentPage_ - 1, true);
}

bool PageView::IsTouchable() const {
  const Ref<Graphic> graphic = Get<Graphic>();
  return graphic && graphic->TakesHits();
}

void PageView::OnBeginDrag(PointerEvent& event) {
  if (!IsTouchable()) return;
  gliding_ = dragged_ = fingerInside_ = true;
  dragStart_ = content->AnchoredPosition();
  dragTime_ = Time::RealNow();
  ScrollView::OnBeginDrag(event);
}

void PageView::OnDrag(PointerEvent& event) {
  if ((dragEnableOutSide || fingerInside_) && IsTouchable()) ScrollView::OnDrag(event);
}

void PageView::OnEndDrag(PointerEvent& event) {
  // Both the drag's end and the pointer's release arrive here; dragged_ lets only the first of
  // them turn a page.
  if (!dragged_ || !IsTouchable()) return;
  dragged_ = false;
  ScrollView::OnEndDrag(event);

  const float swept = Forward(event.position - event.pressPosition);
  const bool flicked = std::abs(swept) > kFlickDistance && Time::RealNow() - dragTime_ < kFlickSeconds;
  const float moved = flicked ? swept : Forward(content->AnchoredPosition() - dragStart_);
  // In a view 800 wide a slow drag must move the content by more than 400, while a sweep of 60
  // within 0.2 seconds turns the page whatever the width.
  const float needed = flicked ? 0 : ViewportSize()[Axis()] / 2;
  if (moved > needed) NextPage();
  if (moved < -needed) PrevPage();
}

void PageView::CancelDrag() {
  ScrollView::CancelDrag();
  GotoPage(currentPage_, true);
}

void PageView::LateTick() {
  if (dragged_) {
    ScrollView::LateTick();
  } else if (gliding_ && (horizontal || vertical)) {
    Glide();
  }
}

void PageView::Glide() {
  const Vec2 position = content->AnchoredPosition();
  gliding_ = std::abs((end_ - position)[Axis()]) > kArrivalDistance;
  // With a pageDamp of 0.2, a way of 100 shrinks to 80, then 64; since such steps never quite
  // arrive, the last unit is jumped.
  content->SetAnchoredPosition(gliding_ ? Lerp(position, end_, pageDamp) : end_);
  if (!gliding_) onScrollOver.Raise();
}

}  // namespace tavi
