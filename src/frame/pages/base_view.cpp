#include "frame/pages/base_view.h"

#include "engine/scene/describe.h"

namespace tavi {

TAVI_COMPONENT(BaseView, ImageOwner) {}

void BaseView::StartPreLoad() { Start(PreloadAndReport()); }

Routine BaseView::PreloadAndReport() {
  co_await PreloadImages();
  PreLoadComplete();
}

void BaseView::PreLoadComplete() {
  preloaded_ = true;
  OnPreloaded.Raise();
}

}  // namespace tavi
