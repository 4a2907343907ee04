/*
 * Offers mini-games from a box while the level waits for its next step. LateTick decides each
 * frame whether the button shows, from the state of the level and the games that fit the steps
 * done. Open fills the tray with one entry per game and sizes the box to them; an entry's press
 * goes to Play, which shuts the tray and starts a popup or activates the game's object. An active
 * object counts as playing, which takes the button away.
 */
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

constexpr int kPerRow = 4;
constexpr float kEntrySpacing = 152;
constexpr float kSideRoom = 44;      // From an outer seat's centre, less half the spacing, to the box's edge.
constexpr float kOneRowDepth = 236;  // The box's picture, for one row.
constexpr float kRimBelowTop = 10;   // From the top of the box's picture to its back rim.
constexpr float kLidWidth = 660;
constexpr float kLidOverhang = 36;  // The box is wider than its lid by this.
constexpr Vec2 kCrossOnFullLid{306, 138};
constexpr char kInvitation[] = "Vo/toy_box";

void PopIn(Ref<Node> node) {
  // A pop that is still running would fight with the new one over the scale.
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
  TAVI_FIELDS(games, button, tray, box, body, lid, front, row, shutButton);
  TAVI_METHODS(Open, Shut, Withdraw);
}

void ToyBox::LateTick() {
  // The order matters: OnOffer uses the current view without a test, and LevelIsIdle has made sure
  // of it first.
  const bool wanted = LevelIsIdle() && !IsPlaying() && !OnOffer().empty();
  // Acts only on a change, so the button pops in once and not in every frame. When it goes, an
  // open tray is shut with it.
  if (wanted == button->IsActiveSelf()) return;
  button->SetActive(wanted);
  wanted ? PopIn(button) : Shut();
}

std::vector<ToyBox::Game> ToyBox::OnOffer() const {
  const int done = GamePageManager::CurrentView()->StepsDone();
  std::vector<Game> offer = games;
  // Both ends belong to the range: a game from step 1 to step 3 is offered after 1, 2 or 3 steps.
  std::erase_if(offer, [done](const Game& game) { return done < game.fromStep || done > game.toStep; });
  return offer;
}

bool ToyBox::IsPlaying() const {
  // Sees only games with an object; those that open a popup are covered by the popup test in
  // LevelIsIdle.
  return std::ranges::any_of(games, [](const Game& game) { return game.object && game.object->IsActiveSelf(); });
}

void ToyBox::Withdraw(Ref<Node> object) {
  std::erase_if(games, [object](const Game& game) { return game.object == object; });
}

void ToyBox::Open() {
  for (const Ref<Node> entry : row->Children()) DestroyNow(entry);
  const std::vector<Game> offer = OnOffer();
  const int count = static_cast<int>(std::ssize(offer));
  const int rows = (count + kPerRow - 1) / kPerRow;
  FitTo(count);
  for (int index = 0; index < count; ++index) {
    const int line = index / kPerRow;
    const int inLine = std::min(kPerRow, count - line * kPerRow);
    // Each line is centred by its own count. Six games make two lines: four at x -228, -76, 76 and
    // 228 with y 76, then two at x -76 and 76 with y -76.
    const Vec2 place{static_cast<float>(index % kPerRow) - static_cast<float>(inLine - 1) / 2,
                     static_cast<float>(rows - 1) / 2 - static_cast<float>(line)};
    AddEntry(offer[index], place * kEntrySpacing);
  }

  node()->SetAsLastSibling();
  tray->SetActive(true);
  ShowHints(false);
  PopIn(box);
  PlaySound("UI/pop_up_open");
  PlaySound(kInvitation);
}

void ToyBox::Shut() {
  // Lets LateTick and Play call this at any time without a stray closing sound.
  if (!tray->IsActiveSelf()) return;
  tray->SetActive(false);
  ShowHints(true);
  AudioManager::Instance()->StopSoundEffect(kInvitation);
  PlaySound("UI/pop_up_close");
}

// The box holds its rows with the room round them that a full one has; its lid and front are never wider than it.
void ToyBox::FitTo(int count) {
  // An empty offer is sized as one game, so the box never shrinks to nothing.
  const int rows = std::max(1, (count + kPerRow - 1) / kPerRow);
  const int columns = std::clamp(count, 1, kPerRow);
  const Vec2 size{static_cast<float>(columns) * kEntrySpacing + 2 * kSideRoom,
                  kOneRowDepth + static_cast<float>(rows - 1) * kEntrySpacing};
  body->SetSize(size);
  // Two games give a width of 2 * 152 + 88 = 392 and a scale of 356 / 660, about 0.54. Four in a
  // row give 696 and exactly 1.
  const float scale = std::min(1.f, (size.x - kLidOverhang) / kLidWidth);
  const float rim = size.y / 2 - kRimBelowTop;
  lid->SetLocalPosition({0, rim, 0});
  lid->SetLocalScale(scale);
  front->SetLocalPosition({0, -size.y / 2 + 2, 0});
  front->SetLocalScale(scale);
  shutButton->SetLocalPosition({kCrossOnFullLid.x * scale, rim + kCrossOnFullLid.y * scale, 0});
}

void ToyBox::AddEntry(const Game& game, Vec2 place) {
  const Ref<Node> entry = Instantiate("ToyBoxEntry", row);
  entry->name = (game.object ? game.object->name : game.popup.name) + "Entry";
  entry->SetLocalPosition({place.x, place.y, 0});
  entry->Find("Icon")->Get<Image>()->SetSprite(game.icon);
  // The handler keeps its own copy of the game, because the list in Open is gone by the time of a
  // press.
  entry->Get<Button>()->onClick.Add(this, [this, game] { Play(game); });
}

void ToyBox::Play(const Game& game) {
  // Only hides the entries. They are destroyed at the next Open, so the pressed one and the game
  // it holds last through this call.
  Shut();
  if (!game.object) {
    BasePopUp::Show(game.popup.name, button);
    return;
  }
  if (const Ref<BaseGameUIController> ui = GamePageManager::CurrentUI()) {
    // Comes after Shut, which has just given the hands their size back.
    ui->HideHandClickTip();
    ui->HideFirstBar();
  }
  game.object->SetActive(true);
}

}  // namespace tavi
