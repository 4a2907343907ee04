/*
 * Drives one bar that several keyed steps share. setProgress records how much is still to be
 * added, and Tick raises the fill by m_speed a frame until less than a step is left or the bar
 * counts as full; then the key is retired and the bar pops out. The fill, the current key and the
 * remainder exist once, so changing keys drops what the previous one had still to add.
 */
#include "levelframe/indicators/progress_indicator.h"

#include "engine/core/log.h"
#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tavi {
namespace {

// Whole steps can stop just short of 1. From 0 to 1 by 0.03, the fill stands at 0.99 after 33
// steps, and the 0.01 left is too little for another.
constexpr float kFullEnough = 0.98f;

}  // namespace

TAVI_COMPONENT(ProgressIndicator, Component) { TAVI_FIELDS(background, progress, text, mark); }

void ProgressIndicator::Created() {
  if (!mark) return;
  mark->SetActive(false);
  // Where the scene puts the mark is taken as the empty end of the bar; ShowFill measures from
  // here.
  markStartPos = mark->AnchoredPosition();
}

void ProgressIndicator::Enabled() {
  Messenger::AddListener(EVENT_SHOW_PROGRESS, this, &ProgressIndicator::showProgress);
  // Wrapped because hideProgress takes a callback, which this message does not carry.
  Messenger::AddListener(EVENT_HIDE_PROGRESS, this, [this] { hideProgress(); });
  Messenger::AddListener(EVENT_SET_PROGRESS, this, &ProgressIndicator::setProgress);
  Messenger::AddListener(EVENT_RESET_PROGRESS, this, &ProgressIndicator::resetProgress);
  Messenger::AddListener(EVENT_CLEAR_PROGRESS, this, &ProgressIndicator::clearProgressData);
  Messenger::AddListener(EVENT_ANIMATION_PROGRESS, this, &ProgressIndicator::progressFromTo);
}

void ProgressIndicator::Disabled() {
  Messenger::RemoveListener(EVENT_SHOW_PROGRESS, this);
  Messenger::RemoveListener(EVENT_HIDE_PROGRESS, this);
  Messenger::RemoveListener(EVENT_SET_PROGRESS, this);
  Messenger::RemoveListener(EVENT_RESET_PROGRESS, this);
  Messenger::RemoveListener(EVENT_CLEAR_PROGRESS, this);
  Messenger::RemoveListener(EVENT_ANIMATION_PROGRESS, this);
}

void ProgressIndicator::showProgress(const std::string& key) {
  if (completedProgressDic.contains(key)) return;
  // Indexing registers a new key at 0, so the first setProgress after this already counts instead
  // of only registering the key.
  const float fill = progressDic[key];
  // The bar is already up for this key; going on would restart the pop-in at every stroke.
  if (key == m_currentProgressKey) return;
  SwitchTo(key, fill);

  const Ref<Node> bar = background;
  bar->SetActive(true);
  KillTweens(bar);
  bar->SetLocalScale(0);
  Scale(bar, 1, 0.2f).SetEase(Ease::OutBack).OnComplete(this, [this] {
    if (mark) mark->SetActive(true);
  });
}

void ProgressIndicator::setProgress(const std::string& key, float fraction) {
  const auto [entry, isNew] = progressDic.try_emplace(key, 0.f);
  if (isNew) return;
  if (key != m_currentProgressKey) return SwitchTo(key, fraction);
  if (fraction <= progress->FillAmount()) return;
  // Assigned, not added, because it is measured from the fill as it shows now. With 0.30 showing,
  // 0.60 leaves 0.30 to add; if 0.70 arrives when the fill has reached 0.45, 0.25 is left.
  m_tempAddPercent = fraction - progress->FillAmount();
  entry->second = fraction;
}

void ProgressIndicator::Tick() {
  if (m_currentProgressKey.empty() || m_tempAddPercent < m_speed) return;
  m_tempAddPercent -= m_speed;
  ShowFill(progress->FillAmount() + m_speed);
  if (progress->FillAmount() < kFullEnough) return;
  // Must come before the hiding, since hideProgress clears the current key.
  Retire(m_currentProgressKey);
  HideAndEmpty();
}

void ProgressIndicator::hideProgress(Callback<> onHidden) {
  // Stops Tick from raising a bar that is going, and lets showProgress bring the same key back
  // with its remembered fill.
  m_currentProgressKey.clear();
  const Ref<Node> bar = background;
  KillTweens(bar);
  bar->SetLocalScale(1);
  Scale(bar, 0, 0.3f).SetEase(Ease::InBack).OnComplete(this, [this, bar, onHidden] {
    if (mark) mark->SetActive(false);
    bar->SetActive(false);
    onHidden();
  });
}

void ProgressIndicator::resetProgress(const std::string& key) {
  Retire(key);
  Empty();
}

void ProgressIndicator::clearProgressData(const std::string& key) {
  m_tempAddPercent = 0;
  m_currentProgressKey.clear();
  // Both records have to go: the fill, so that the key starts from 0, and the retirement, which
  // would make showProgress ignore it.
  progressDic.erase(key);
  completedProgressDic.erase(key);
}

void ProgressIndicator::progressFromTo(float from, float to, float duration) {
  // Without a current key Tick stands still and leaves the fill to the tween.
  m_currentProgressKey.clear();
  progress->SetFillAmount(from);
  Fill(progress, to, duration)
      .OnUpdate(this, &ProgressIndicator::WritePercentage)
      .OnComplete(this, &ProgressIndicator::HideAndEmpty);
}

float ProgressIndicator::GetProgress(const std::string& key) const {
  const auto found = progressDic.find(key);
  return found == progressDic.end() ? 0 : found->second;
}

void ProgressIndicator::SwitchTo(const std::string& key, float fill) {
  m_currentProgressKey = key;
  m_tempAddPercent = 0;
  ShowFill(fill);
}

void ProgressIndicator::ShowFill(float fill) {
  progress->SetFillAmount(fill);
  WritePercentage();
  // The offset is the bar's width times its fill: at a width of 300 and a fill of 0.5, the mark
  // stands 150 to the right of its start.
  if (mark) mark->SetAnchoredPosition(markStartPos + Vec2(progress->PreferredSize().x * progress->FillAmount(), 0));
}

void ProgressIndicator::WritePercentage() {
  // The cast cuts the fraction off: a fill of 0.456 reads 45%.
  if (text) text->SetText(std::to_string(static_cast<int>(progress->FillAmount() * 100)) + "%");
}

// The key is a copy, so it stays whole when Tick passes m_currentProgressKey, which is cleared at
// the end.
void ProgressIndicator::Retire(std::string key) {
  if (key.empty()) return Log::Info("this was something wrong with the key: ");
  if (completedProgressDic.insert(key).second) progressDic.erase(key);
  m_currentProgressKey.clear();
}

}  // namespace tavi
