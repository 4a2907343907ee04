/*
 * Runs the search over two lists kept in step: the slot and the hidden thing at one index belong
 * together. A tap goes from OnClick through IndexOf, which settles the index, to Found, which
 * plays the find and erases that index from both lists. The hint button runs beside this, with
 * Tick bringing it back after each use. Once no hidden thing is left, the bar raises OnAllFinished
 * and slides away.
 */
#include "levelframe/screens/hidden_select_ui.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/motion/tweens.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/audio/audio_manager.h"
#include "frame/widgets/scene_data.h"
#include "frame/widgets/switches.h"
#include "frame/widgets/ui_touch_scale.h"
#include "levelframe/page/game_page_manager.h"

namespace tavi {
namespace {

const Color kGrey{0.6f, 0.6f, 0.6f, 1};

}  // namespace

TAVI_COMPONENT(HiddenSelectUI, Component) {
  TAVI_FIELDS(btnPrompt, promptInterval, hiddContent, targetHiddContent, hintParticle, countText, totalText,
              OnAllFinished);
  TAVI_METHODS(OnPromptClick, OnClick, OnClickNone, OnDown, OnUp);
}

void HiddenSelectUI::Begin() {
  btnPrompt->Get<UITouchScale>()->onTouchClick.Add(this, &HiddenSelectUI::OnPromptClick);
  hiddContentList = hiddContent->Children();
  const Ref<HiddenContent> listed = targetHiddContent->Get<HiddenContent>();
  // A HiddenContent component gives its own order; without one the order is that of the children,
  // which IndexOf relies on when it works with sibling indexes.
  targetHiddContentList = listed ? listed->hiddenContent : targetHiddContent->Children();
  _totalCount = static_cast<int>(targetHiddContentList.size());
  if (hiddContentList.size() != targetHiddContentList.size()) {
    Log::Error(node()->Path() + " has " + std::to_string(hiddContentList.size()) + " slots for " +
               std::to_string(_totalCount) + " hidden things");
    targetHiddContentList.resize(std::min(hiddContentList.size(), targetHiddContentList.size()));
  }
  totalText->SetText(std::to_string(_totalCount));
}

void HiddenSelectUI::Tick() {
  // The button's own state is the timer's switch: time adds up only while it is off, so with an
  // interval of 5 it returns on the first frame past 5 s.
  if (btnPrompt->TakesHits()) return;
  _promptTimeDelta += Time::Delta();
  if (_promptTimeDelta > promptInterval) {
    btnPrompt->SetTakesHits(true);
    btnPrompt->SetColor(Color::White());
    _promptTimeDelta = 0;
  }
}

void HiddenSelectUI::OnPromptClick() {
  btnPrompt->SetTakesHits(false);
  btnPrompt->SetColor(kGrey);
  PlaySound("Sounds/LV5/hint");
  if (!hiddContentList.empty()) {
    ShowHint(targetHiddContentList[Random::Range(0, static_cast<int>(hiddContentList.size()))], false);
  }
}

void HiddenSelectUI::ShowHint(Ref<Node> hidden, bool found) {
  hintParticle->node()->SetPosition(hidden->Position());
  hintParticle->Play();
  KillTweens(hidden);
  Sequence sequence(hidden);
  sequence.Then(Scale(hidden, 1.2f, 0.25f)).Then(Scale(hidden, 1, 0.25f));
  // The pulse takes 0.5 s and the shrinking 0.25 s, so a found thing is destroyed 0.75 s after its
  // find.
  if (found) sequence.Then(Scale(hidden, 0, 0.25f)).Call(hidden, [hidden] { Destroy(hidden); });
}

void HiddenSelectUI::OnClick(TouchEvent touch) {
  const Ref<Node> hidden = touch.pointerOnObject;
  // Found things have left the list, so a second tap on one that is still shrinking ends here.
  if (!hidden || std::ranges::find(targetHiddContentList, hidden) == targetHiddContentList.end()) return;
  Log::Info("OnClick " + hidden->name);
  const int index = IndexOf(hidden);
  Found(index);
  PlaySound("Sounds/LV5/correct");
  if (const Ref<GamePageManager> page = GamePageManager::gamePageInstance) page->PlayRandomSoundImmediately();
}

// Without a HiddenContent this also changes the scene and the list, so call it once per find, just
// before Found. With children cup, pen, pen, a tap on the second pen gives 1: that pen is swapped
// to place 1 and the first pen to place 2.
int HiddenSelectUI::IndexOf(Ref<Node> hidden) {
  if (targetHiddContent->Get<HiddenContent>()) {
    return static_cast<int>(std::ranges::find(targetHiddContentList, hidden) - targetHiddContentList.begin());
  }
  // Things of one name count as the first of them.
  int index = 0;
  for (const Ref<Node> sibling : hidden->Parent()->Children()) {
    if (sibling->name == hidden->name) {
      index = sibling->SiblingIndex();
      break;
    }
  }
  DestroyComponent(hidden->Get<Collider>());
  // Out from among its siblings, so that later searches by name do not meet it while it shrinks.
  hidden->SetParent(hidden->Parent()->Parent());
  // The tapped one is found in the place of the first, which stays to be found in its own: otherwise the first would
  // go and the tapped one, now without its collider, could never be found.
  std::iter_swap(targetHiddContentList.begin() + index, std::ranges::find(targetHiddContentList, hidden));
  return index;
}

void HiddenSelectUI::Found(int index) {
  const Ref<Node> slot = hiddContentList[index];
  const Ref<Node> hidden = targetHiddContentList[index];
  Scale(slot->Child(0), 1, 0.5f);
  if (const Ref<DisplaySpriteFrames> frames = hidden->Get<DisplaySpriteFrames>()) ++frames->displayIndex;
  MoveLocalZ(hidden, hidden->LocalPosition().z - 2, 0.1f);
  RotateLocal(hidden, 360, 0.5f).Relative();
  ShowHint(hidden, true);
  // Both lists lose the same index, or later finds would light the wrong slots.
  hiddContentList.erase(hiddContentList.begin() + index);
  targetHiddContentList.erase(targetHiddContentList.begin() + index);
  // After the erasing, since the count comes from what is left: of 10 things with 3 left it shows
  // 7.
  ShowCount();
  if (const Ref<GamePageManager> page = GamePageManager::gamePageInstance) page->HideFingerTip();
  OnFound.Raise();
  if (targetHiddContentList.empty()) {
    OnAllFinished.Raise();
    Dismiss(1);
  }
}

void HiddenSelectUI::ShowCount() {
  countText->SetText(std::to_string(_totalCount - static_cast<int>(targetHiddContentList.size())));
  totalText->SetText(std::to_string(_totalCount));
}

void HiddenSelectUI::OnClickNone(TouchEvent) { PlaySound("Sounds/LV5/wrong"); }

void HiddenSelectUI::Dismiss(float delay) {
  PlaySound("UI/button_common");
  // The delay holds back the slide but not the sound. With a delay of 1 the bar is destroyed 1.4 s
  // after the last find, when the found thing is already gone.
  MoveAnchoredY(node(), node()->AnchoredPosition().y - 450, 0.4f)
      .SetDelay(delay)
      .SetEase(Ease::InBack)
      .OnComplete(this, [this] { Destroy(node()); });
}

}  // namespace tavi
