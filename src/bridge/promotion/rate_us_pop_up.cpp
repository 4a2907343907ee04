/*
 * Takes the player from the rating question to the store, or to a second question that can still
 * lead there. Going on to rate is saved before the store is opened, while a plain close or a no to
 * the second question starts the count of levels again.
 */
#include "bridge/promotion/rate_us_pop_up.h"

#include "bridge/plugin_manager.h"
#include "engine/scene/describe.h"
#include "frame/audio/audio_manager.h"
#include "frame/pages/unlock_manager.h"
#include "frame/popups/dialogs.h"

namespace tavi {
namespace {

void GoOnToRate() {
  UnlockManager::instance().SaveRateused();
  PluginManager::Instance()->internalSDk().rateUs();
}

void OnSecondAnswer(bool yes) {
  if (yes) {
    GoOnToRate();
  } else {
    UnlockManager::instance().ResetLvCompleteCount();
  }
}

void OpenSecondPrompt() {
  const auto prompt = BasePopUp::Show<ConfirmPopUpController>("ReteUsSecondPopUp");
  prompt->Show("Your suggestion and comments will be taken into consideration for our next app.",
               {prompt, &OnSecondAnswer});
}

}  // namespace

TAVI_COMPONENT(RateUsPopUp, BasePopUp) { TAVI_METHODS(OnClickRateUs, OnClickWhy); }

void RateUsPopUp::OnClickRateUs() {
  if (IsEnabled()) GoOnToRate();
}

void RateUsPopUp::OnClickWhy() {
  // The handler has to be in place before the close begins. The base Close is named outright
  // because this class's own would reset the count before the second question is answered.
  onCloseEvent.Add(this, &OpenSecondPrompt);
  BasePopUp::Close();
}

void RateUsPopUp::OnShow() {
  PlaySound("Vo/dialog/rate_us");
  BasePopUp::OnShow();
}

void RateUsPopUp::Close() {
  BasePopUp::Close();
  UnlockManager::instance().ResetLvCompleteCount();
}

}  // namespace tavi
