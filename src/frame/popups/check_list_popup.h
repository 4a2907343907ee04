#pragma once

#include "frame/popups/base_pop_up.h"

namespace tavi {

/// An open book with a list of five steps. Their marks start at scale 0, for whoever opens it to tick off.
class CheckListPopup final : public BasePopUp {
 public:
  Ref<Image> bg, step1, step2, step3, step4, step5;

 private:
  void Begin() override;
  void OnStart() override;
};

}  // namespace tavi
