/*
 * Runs the map from its entrance to the loading of a level. Created puts the stored progress on
 * the nodes, Init closes a newly won one again, and ShowAnim brings in the nodes and the
 * traveller. A touch on an open node walks the traveller there, saves the level and loads its
 * scene, while a touch on a locked one only shakes it. Levels count from 1 throughout.
 */
#include "pages/map/map_page_view_controller.h"

#include <algorithm>
#include <utility>

#include "bridge/plugin_manager.h"
#include "engine/motion/particle_system.h"
#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"
#include "frame/audio/audio_manager.h"
#include "frame/pages/block_layer.h"
#include "frame/pages/loading.h"
#include "frame/pages/unlock_manager.h"
#include "frame/popups/base_pop_up.h"
#include "frame/widgets/hand.h"
#include "frame/widgets/ui_touch_scale.h"
#include "levelframe/page/game_page_manager.h"
#include "levelframe/view/stagehand.h"
#include "levelframe/view/voice.h"
#include "pages/map/map_node.h"
#include "tools/sprite/sprite_layer_input_manager.h"

namespace tavi {
namespace {

constexpr int kLastLevel = 6;
constexpr float kZoomedIn = 1.3f;
constexpr float kWalkSpeed = 2;   // World units a second.
constexpr float kPointAfter = 3;  // Once the traveller is there, a child who has chosen nothing is shown the way.
constexpr float kShake = 8;       // Degrees either way, for a locked level.
constexpr float kShakeTime = 0.07f;

// A level past the last one falls back to the first: 6 gives "Level6", and 7 gives "Level1".
std::string SceneOf(int level) { return "Level" + std::to_string(level <= kLastLevel ? level : 1); }

void RequestInterstitial() {
  const Ref<PluginManager> plugins = PluginManager::Instance();
  plugins->adsPlugin().ShowInterstitialWithLoading();
  if (plugins->adsPlugin().getDebugMode()) plugins->internalSDk().makeToast("请求全屏广告");
}

}  // namespace

TAVI_COMPONENT(MapPageViewController, Component) {
  TAVI_FIELDS(container, roadLvs, sign, par, mapStatusGray, mapStatusUnlocked, mapStatusCurrent, mapStatusClick,
              handClickTip);
  TAVI_METHODS(OnClick);
}

// Children count from 0, so level 1 is child 0. The level must lie between 1 and the number of
// children.
Ref<MapNode> MapPageViewController::NodeOf(int level) const { return roadLvs->Child(level - 1)->Get<MapNode>(); }

void MapPageViewController::Created() {
  // The stored numbers come from a file, and may be anything.
  const UnlockManager& progress = UnlockManager::instance();
  // Clamped first, because it is the upper bound for the current level. With six nodes, a stored 9
  // becomes 6 and a stored 0 becomes 1.
  unlockedLv_ = std::clamp(progress.GetUnlockMapLevel(), 1, roadLvs->ChildCount());
  m_CurrentLv = std::clamp(progress.currentLv, 1, unlockedLv_);

  sign->SetPosition(NodeOf(m_CurrentLv)->StandPoint()->Position());
  sign->SetLocalScale(0);
  // ShowAnim grows the nodes and the traveller from this scale.
  for (const Ref<Node>& mapNode : roadLvs->Children()) mapNode->SetLocalScale(0);
  for (int level = 1; level <= unlockedLv_; ++level) {
    NodeOf(level)->SetLook(mapStatusUnlocked);
    NodeOf(level)->SetOpen(true);
  }
  container->SetLocalScale(kZoomedIn);
  Scale(container, 1, 2);
}

void MapPageViewController::Init() {
  NodeOf(m_CurrentLv)->SetLook(mapStatusCurrent);

  // extract takes the entry out of the shared data, so a later visit does not open the same node
  // again.
  const auto entry = BasePageManager::sharedData->extract(GamePageManager::kUnlockedMap);
  // The pointer form of any_cast gives null for a value of another type, where the other form
  // would throw.
  const int* won = entry ? std::any_cast<int>(&entry.mapped()) : nullptr;
  if (!won || *won < 1 || *won > unlockedLv_) return;  // Progress may have been reset since it was won.
  // Created has already opened this node with the rest. It is closed again here, out of sight, so
  // that ShowAnim can open it before the child's eyes.
  m_CurrentUnlockMap = NodeOf(*won);
  m_CurrentUnlockMap->SetLook(mapStatusGray);
  m_CurrentUnlockMap->SetOpen(false);
}

Routine MapPageViewController::ShowAnim() {
  co_await Seconds(0.7f);
  for (const Ref<Node>& mapNode : roadLvs->Children()) {
    Scale(mapNode, 1, 0.5f).SetEase(Ease::OutBack);
    PlaySound("UI/button_common");
    // Each node takes 0.5 seconds to grow but the next starts after 0.1, so they pop up in an
    // overlapping wave.
    co_await Seconds(0.1f);
  }
  if (m_CurrentUnlockMap) OpenWonNode();
  NodeOf(unlockedLv_)->Beckon();
  PlaySound("UI/show");
  Scale(sign, 1, 0.4f).SetEase(Ease::OutBack);
  Start(PointAtNewest());
  Voice::Say("Vo/map/choose");
  Start(Voice::RemindWhileStill("Vo/map/choose", [] { return !SomethingIsInFront(); }));
}

Routine MapPageViewController::PointAtNewest() {
  co_await Seconds(kPointAfter);
  // chosen_ is read after the wait, so a choice made in the meantime keeps the hand away.
  if (!chosen_ && handClickTip) Hand::ShowAt(handClickTip, NodeOf(unlockedLv_)->Anchor()->Position());
}

void MapPageViewController::OpenWonNode() {
  m_CurrentUnlockMap->SetLook(mapStatusUnlocked);
  m_CurrentUnlockMap->SetOpen(true, 1.2f);
  Stagehand::PlayAt(par.at(0), m_CurrentUnlockMap->Anchor());
  PlaySound("UI/shiny");
}

void MapPageViewController::OnClick(const TouchEvent& touch) {
  const Ref<MapNode> chosen = touch.pointerOnObject->Get<MapNode>();
  // Returns before input is blocked, so the child can go on to choose another node.
  if (!chosen->IsOpen()) return SayLocked(chosen);
  chosen_ = true;
  if (handClickTip) Hand::Hide(handClickTip);
  // Must come before the walk starts, since a second Move would change m_CurrentLv under the first
  // one.
  BlockLayer::Show();
  PlaySound("UI/level_choose");
  Stagehand::PlayAt(par.at(1), chosen->Anchor());
  SquashAndStretch(chosen, Vec3(1), 0.13f, 0.5f);
  Start(Move(chosen->Level()));
}

// A shake of the shell, and a word of where to go instead, which the next level's ripples show.
void MapPageViewController::SayLocked(Ref<MapNode> node) {
  PlaySound("UI/Error");
  if (!Voice::IsSpeaking()) Voice::Say("Vo/map/locked");
  if (shaking_ == node) return;
  shaking_ = node;
  // Four loops of 0.07 seconds go out and back twice, 0.28 seconds in all, and end at the angle
  // they started from. The turn is relative, so one begun in mid-shake would take a tilted angle
  // as its start; hence the check above.
  RotateLocal(node->node(), Vec3(0, 0, kShake), kShakeTime).Relative().SetLoops(4, Loop::Yoyo).OnComplete(this, [this] {
    shaking_ = {};
  });
}

Routine MapPageViewController::Move(int nextLv) {
  NodeOf(m_CurrentLv)->SetLook(mapStatusUnlocked);
  // Goes through every node on the way: from 2 to 5 the stops are 3, 4 and 5. If the traveller
  // already stands there, the loop is skipped and the level loads at once.
  while (m_CurrentLv != nextLv) {
    m_CurrentLv += nextLv > m_CurrentLv ? 1 : -1;
    const Vec3 stand = NodeOf(m_CurrentLv)->StandPoint()->Position();
    // Measured in the plane, so depth does not count. The time follows from it: 3 units take 1.5
    // seconds.
    const float distance = glm::distance(Vec2(stand), Vec2(sign->Position()));
    // In the map's own space, since it may still be zooming.
    co_await MoveLocal(sign, sign->Parent()->WorldToLocal(stand), distance / kWalkSpeed).SetEase(Ease::Linear);
  }
  NodeOf(m_CurrentLv)->SetLook(mapStatusClick);
  LoadNextLv();
}

void MapPageViewController::LoadNextLv() {
  UnlockManager& progress = UnlockManager::instance();
  // Stored before the scene changes, so that the next visit's Created puts the traveller on this
  // node.
  progress.currentLv = m_CurrentLv;
  progress.SaveCurrentlv();

  Scale(container, kZoomedIn, 3);
  const Ref<Loading> loading = Loading::Create(SceneOf(m_CurrentLv), 1);
  // Level 1 alone makes this request, when its loading starts.
  if (loading && m_CurrentLv == 1) loading->OnLoadStart.Add(this, RequestInterstitial);
}

}  // namespace tavi
