/*
 * Tells of saving troubles one card at a time. ShowIfDue picks the first trouble that is not in
 * `told` and makes a card for it; Created lifts the card out of sight and ComeIn drops it into
 * place. A tap leads through OnClickClose to GoAway, which asks ShowIfDue for the next trouble.
 * `told` and `shown` are shared by all notes, so they outlast any one of them.
 */
#include "levelframe/page/progress_note.h"

#include <algorithm>
#include <vector>

#include "engine/core/world_local.h"
#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"
#include "engine/scene/loader.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/audio/audio_manager.h"

namespace tavi {
namespace {

using Settings::Trouble;

/// Out of sight above the top edge.
constexpr float kRise = 420;
/// Let the page's own first moment be seen first.
constexpr float kComeInAfter = 0.8f;

WorldLocal<std::vector<Trouble>> told;
WorldLocal<Ref<ProgressNote>> shown;

}  // namespace

TAVI_COMPONENT(ProgressNote, Component) {
  TAVI_FIELDS(card, words);
  TAVI_METHODS(OnClickClose);
}

std::string_view ProgressNote::Words(Trouble trouble) {
  switch (trouble) {
    case Trouble::Damaged:
      return "Some saved progress was damaged. The rest goes on.";
    case Trouble::Unreadable:
      return "Saved progress could not be read, so today's will not be kept.";
    case Trouble::Unwritable:
      return "Progress cannot be saved on this device today.";
  }
  return {};
}

void ProgressNote::ShowIfDue() {
  if (*shown) return;
  const std::vector<Trouble> troubles = Settings::Troubles();
  const auto untold =
      std::ranges::find_if(troubles, [](Trouble trouble) { return std::ranges::find(*told, trouble) == told->end(); });
  if (untold == troubles.end()) return;
  const Ref<Node> root = Instantiate("ProgressNote");
  // Without a card the trouble stays out of `told`, so a later call tries it again.
  if (!root) return;
  told->push_back(*untold);
  root->Get<ProgressNote>()->words->SetText(std::string(Words(*untold)));
}

void ProgressNote::Created() {
  *shown = this;
  // The laid-out place has to be read before the card is moved, as both routines aim by it.
  place_ = card->AnchoredPosition();
  card->SetAnchoredPosition(place_ + Vec2{0, kRise});
  Start(ComeIn());
}

void ProgressNote::Destroyed() {
  // GoAway may already have put up the next note, which this one must not wipe from `shown`.
  if (*shown == this) *shown = {};
}

Routine ProgressNote::ComeIn() {
  co_await Seconds(kComeInAfter);
  PlaySound("UI/tray_in");
  RotateLocal(card, -3, 0.6f).From();
  co_await MoveAnchored(card, place_, 0.6f).SetEase(Ease::OutBack);
}

void ProgressNote::OnClickClose() {
  // A second tap during the exit would start GoAway twice.
  if (!IsEnabled()) return;
  SetEnabled(false);
  for (const Ref<Button> button : AllInChildren<Button>()) button->SetEnabled(false);
  PlaySound("UI/button_common");
  PlaySound("UI/tray_out");
  Start(GoAway());
}

Routine ProgressNote::GoAway() {
  // `shown` is emptied once the card has left and before ShowIfDue, which returns at once while it
  // is set.
  co_await Settled(MoveAnchored(card, place_ + Vec2{0, kRise}, 0.45f).SetEase(Ease::InBack));
  *shown = {};
  ShowIfDue();  // One trouble at a time: the next one follows.
  Destroy(node());
}

}  // namespace tavi
