/*
 * Shows dialogs that take the input until answered, and toasts that queue up one by one. A panel
 * grows in Tick and ends in Answer, while one coroutine drains the toast queue.
 */
#include "bridge/desktop/device_panel.h"

#include <algorithm>

#include "bridge/desktop/demo_networks.h"
#include "bridge/device/device_side.h"
#include "engine/core/easing.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/scene/loader.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "frame/audio/audio_manager.h"

namespace tavi {
namespace {

constexpr float kPopSeconds = 0.25f;
constexpr float kSmallest = 0.8f;
constexpr float kToastSeconds = 3;
constexpr int kToastFadeSteps = 12;

}  // namespace

TAVI_COMPONENT(DevicePanel, Component) {
  TAVI_FIELDS(card, words);
  TAVI_METHODS(Accept, Cancel);
}

TAVI_COMPONENT(DeviceToasts, Component) { TAVI_FIELDS(bubble, words); }

Ref<DevicePanel> DevicePanel::Open(std::string_view templateName, Callback<bool> answered) {
  const Ref<DevicePanel> panel = Instantiate(templateName, DeviceSide::Current())->Get<DevicePanel>();
  panel->answered_ = std::move(answered);
  // Set here so that the card is not seen at full size before its first Tick.
  panel->card->SetLocalScale(kSmallest);
  Input::AddModal(panel);
  return panel;
}

void DevicePanel::Tick() {
  age_ += Time::kStep;
  // The clamp holds the scale at 1 after 0.25 s. OutBack overshoots, so the card is briefly larger
  // than that.
  card->SetLocalScale(Lerp(kSmallest, 1.f, Eased(Ease::OutBack, Clamp01(age_ / kPopSeconds))));
  if (Input::BackPressed(this)) Cancel();
}

void DevicePanel::Answer(bool yes) {
  Destroy(node());
  // Emptying answered_ before the call keeps the callback from running twice.
  std::exchange(answered_, {})(yes);
  // A step later, when the game has the sound back that an ad took away.
  Later(*DeviceSide::Current(), 0, [] { PlaySound("UI/button_common"); });
}

void DeviceToasts::Add(const std::string& message) {
  if (std::ranges::find(waiting_, message) != waiting_.end()) return;
  waiting_.push_back(message);
  // A message stays in the queue while it shows, so a size of 1 means that no routine is running.
  if (waiting_.size() == 1) Start(ShowAll());
}

Routine DeviceToasts::ShowAll() {
  bubble->node()->SetActive(true);
  for (; !waiting_.empty(); waiting_.pop_front()) {
    words->SetText(waiting_.front());
    co_await FadeTo(1);
    co_await RealSeconds(kToastSeconds);
    co_await FadeTo(0);
  }
  bubble->node()->SetActive(false);
}

Routine DeviceToasts::FadeTo(float alpha) {
  for (int step = 1; step <= kToastFadeSteps; ++step) {
    // Works for targets 0 and 1, starting from the opposite: FadeTo(1) goes 1/12, 2/12 up to 1.
    bubble->alpha = Lerp(1 - alpha, alpha, static_cast<float>(step) / kToastFadeSteps);
    co_await NextFrame();
  }
}

}  // namespace tavi
