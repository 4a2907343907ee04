#include "levelframe/ui/toy_box.h"

#include <algorithm>

#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "frame/audio/audio_manager.h"
#include "frame/popups/base_pop_up.h"
#include "levelframe/page/game_page_manager.h"
#include "levelframe/ui/base_game_ui_controller.h"
#include "levelframe/view/base_game_view_controller.h"

namespace tavi {
namespace {

constexpr float kEntrySpacing = 152;
constexpr char kInvitation[] = "Vo/toy_box";

void PopIn(Ref<Node> node) {
  KillTweens(node);
  node->SetLocalScale(0);
  Scale(node, 1, 0.3f).SetEase(Ease::OutBack);
}

bool IsPopup(Ref<Node> node) { return static_cast<bool>(node->Get<BasePopUp>()); }

/// The hints point at what lies under the tray, so they keep out of sight while it is open, and go on unseen.
void ShowHints(bool shown) {
  const Ref<BaseGameUIController> ui = GamePageManager::CurrentUI();
  if (!ui) return;
  for (const Ref<Node> hand : {ui->handTip, ui->handClickTip}) {
    if (hand) hand->SetLocalScale(shown ? 1 : 0);
  }
}

bool LevelIsIdle() {
  const Ref<BaseGameViewController> view = GamePageManager::CurrentView();
  const Ref<BaseGameUIController> ui = GamePageManager::CurrentUI();
  return view && ui && ui->IsFirstBarIn() && view->AwaitsNextStep() &&
         std::ranges::none_of(ui->node()->Children(), IsPopup);
}

}  // namespace

TAVI_COMPONENT(ToyBox, Component) {
  TAVI_FIELDS(games, button, tray, box, row);
  TAVI_METHODS(Open, Shut);
}

void ToyBox::LateTick() {
  const bool wanted = LevelIsIdle() && !OnOffer().empty();
  if (wanted == button->IsActiveSelf()) return;
  button->SetActive(wanted);
  wanted ? PopIn(button) : Shut();
}

std::vector<ToyBox::Game> ToyBox::OnOffer() const {
  const int done = GamePageManager::CurrentView()->StepsDone();
  std::vector<Game> offer = games;
  std::erase_if(offer, [done](const Game& game) { return done < game.fromStep || done > game.toStep; });
  return offer;
}

void ToyBox::Open() {
  for (const Ref<Node> entry : row->Children()) DestroyNow(entry);
  const std::vector<Game> offer = OnOffer();
  float x = -kEntrySpacing * static_cast<float>(std::ssize(offer) - 1) / 2;
  for (const Game& game : offer) AddEntry(game, std::exchange(x, x + kEntrySpacing));

  node()->SetAsLastSibling();
  tray->SetActive(true);
  ShowHints(false);
  PopIn(box);
  PlaySound("UI/pop_up_open");
  PlaySound(kInvitation);
}

void ToyBox::Shut() {
  if (!tray->IsActiveSelf()) return;
  tray->SetActive(false);
  ShowHints(true);
  AudioManager::Instance()->StopSoundEffect(kInvitation);
  PlaySound("UI/pop_up_close");
}

void ToyBox::AddEntry(const Game& game, float x) {
  const Ref<Node> entry = Instantiate("ToyBoxEntry", row);
  entry->name = game.popup.name + "Entry";
  entry->SetLocalPosition({x, 0, 0});
  entry->Find("Icon")->Get<Image>()->SetSprite(game.icon);
  entry->Get<Button>()->onClick.Add(this, [this, game] { Play(game); });
}

void ToyBox::Play(const Game& game) {
  Shut();
  BasePopUp::Show(game.popup.name, button);
}

}  // namespace tavi
