#pragma once

#include "engine/ui/button.h"
#include "levelframe/minigame/mini_game.h"

namespace tavi::Level5 {

/// Finding the magic conch: four shells are tapped away, one by one, and then the conch that they hid.
class MakeConchPopup final : public MiniGame {
 public:
  void OnClickConch(Ref<Button> shell);
  Routine OnClickAim(Ref<Button> aim);

 private:
  Routine Intro() override;
  /// After `num` shells, the hand stands that many children from the end of `bg`: at last on the aim.
  void PointAtNext();

  int num_ = 0;  // Shells tapped away.
};

}  // namespace tavi::Level5
