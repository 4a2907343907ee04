/*
 * Hides the five step marks, has the book's picture preloaded with the popup and puts it on the
 * background before the panel appears.
 */
#include "frame/popups/check_list_popup.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"

namespace tavi {
namespace {

constexpr const char* kBook = "comm/openBook.png";

}  // namespace

TAVI_COMPONENT(CheckListPopup, BasePopUp) { TAVI_FIELDS(bg, step1, step2, step3, step4, step5); }

void CheckListPopup::Begin() {
  for (const Ref<Image> step : {step1, step2, step3, step4, step5}) {
    if (step) step->node()->SetLocalScale(0);
  }
  // Must come before the base's Begin, which starts the routine that preloads what is listed.
  preLoadTextures.push_back({.path = kBook});
  BasePopUp::Begin();
}

void CheckListPopup::OnStart() {
  BasePopUp::OnStart();
  bg->SetSprite(loadedSprite[kBook]);
}

}  // namespace tavi
