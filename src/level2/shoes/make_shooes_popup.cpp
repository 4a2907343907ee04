/*
 * Plays a game of a single tap. Intro binds the shoe button and points the hand at it; the tap
 * swaps the button for the shoe drawn on the foot, then hands over to EndOfShoes after a delay.
 */
#include "level2/shoes/make_shooes_popup.h"

#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "level2/game_view_controller.h"

namespace tavi::Level2 {

TAVI_COMPONENT(MakeShooesPopup, MiniGame) {
  TAVI_FIELDS(animFoot, animTavi);
  TAVI_METHODS(OnClickShooes);
}

Routine MakeShooesPopup::Intro() {
  ShoeButton()->onClick.Add(this, &MakeShooesPopup::OnClickShooes);
  ShoeButton()->SetEnabled(true);
  ShowHandClickTip(ShoeButton());
  DressLikeInTheGarden(animTavi);
  ShowHerShorts(animFoot, "shorts");
  React(animTavi, "in");
  PlayVo(85);
  co_return;
}

void MakeShooesPopup::OnClickShooes() {
  HideHandClickTip();
  PlayTool("click");
  // Off at once, so that a second tap in the 1.5 seconds before the finish does not run the ending
  // twice.
  ShoeButton()->SetEnabled(false);
  ShoeButton()->node()->SetLocalScale(0);
  animFoot->ChangeSlotDisplayIndex("shoes_3", 1);
  React(animFoot, "happy");
  React(animTavi, "cheer");
  PlayVo(86);
  Celebrate(kShoeOn);
  DelayFinish(&GameViewController::EndOfShoes, 1.5f);
}

// The level's shoes can be tapped again.
void MakeShooesPopup::OnGivenUp() {
  if (const Ref<LevelView> level = LevelView::Current()) level->ShowHandClickTip(level->bg->Find("shooesTouch"));
}

}  // namespace tavi::Level2
