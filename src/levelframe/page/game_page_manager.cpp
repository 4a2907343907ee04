/*
 * Sets up a level's page and sees it through to the map. Created makes the page current and finds
 * its effects and controllers by name; Begin starts the preload, PreLoadComplete runs Init and
 * lifts the loading screen, and InSight follows once that is gone. CompleteLevel records the
 * progress, celebrates and leaves for the map. Praise is rationed by a counter that the sound
 * methods share.
 */
#include "levelframe/page/game_page_manager.h"

#include "engine/core/random.h"
#include "engine/motion/particle_system.h"
#include "engine/scene/describe.h"
#include "engine/scene/loader.h"
#include "frame/audio/audio_manager.h"
#include "frame/pages/block_layer.h"
#include "frame/pages/loading.h"
#include "frame/pages/unlock_manager.h"
#include "levelframe/page/progress_note.h"
#include "levelframe/ui/base_game_ui_controller.h"
#include "levelframe/view/base_game_view_controller.h"

namespace tavi {
namespace {

// A name that is not in the scene leaves the field as it was; a node that is found replaces
// whatever the field held.
template <class T>
void LookUp(std::string_view name, Ref<T>& field) {
  if (const Ref<Node> found = Node::FindByName(name)) field = found->Get<T>();
}

}  // namespace

TAVI_COMPONENT(GamePageManager, BasePageManager) {
  TAVI_FIELDS(levelfinishParticle, quanpingParticle, quanpingsmallParticle, baseGameViewController,
              baseGameUIController, fingerTip, dyCreateSecondIconConfig, sounds, randCount);
  TAVI_METHODS(SetLevelComplete, PlayRandomSound, PlayRandomSoundImmediately, StopSound, HideFingerTip);
}

// Null while there is no page, so callers have to test the result.
Ref<BaseGameViewController> GamePageManager::CurrentView() {
  return gamePageInstance ? gamePageInstance->baseGameViewController : nullptr;
}

Ref<BaseGameUIController> GamePageManager::CurrentUI() {
  return gamePageInstance ? gamePageInstance->baseGameUIController : nullptr;
}

// Called from Created and again from Begin, so a page created in between does not stay the current
// one.
void GamePageManager::BecomeCurrent() {
  gamePageInstance = this;
  ToolPage::SetCurrent(this);
}

void GamePageManager::Created() {
  BecomeCurrent();
  LookUp("leveldone", levelfinishParticle);
  LookUp("tooldone_fullscreen", quanpingParticle);
  LookUp("tool_small", quanpingsmallParticle);
  LookUp("GameView", baseGameViewController);
  LookUp("Canvas", baseGameUIController);
  currentLevelIndex = GetLevelIndex();
}

void GamePageManager::Begin() {
  BecomeCurrent();
  StartPreLoad();
}

void GamePageManager::PreLoadComplete() {
  BasePageManager::PreLoadComplete();
  // Init comes first, so that the level is set up while the loading screen still covers it.
  Init();
  RemoveLoading();
}

void GamePageManager::RemoveLoading() {
  // With no loading screen to wait for, the level is in sight at once, so OnLoadingRemoved is
  // reached either way.
  if (!Loading::current) return InSight();
  // Subscribed before the removal starts, so the event cannot be missed however soon it comes.
  Loading::current->OnRemoved.AddOnce(this, &GamePageManager::InSight);
  Loading::current->Remove();
}

void GamePageManager::InSight() {
  ProgressNote::ShowIfDue();
  OnLoadingRemoved();
}

Routine GamePageManager::PreloadView(Ref<BaseView> view) {
  // Lives as long as the routine, and so blocks input until the view reports that it is preloaded.
  const BlockLayer::Hold blocker;
  view->node()->SetActive(true);
  view->StartPreLoad();
  co_await Until([view] { return view->isPreloaded(); });
}

Routine GamePageManager::CompleteLevel() {
  const UnlockManager& progress = UnlockManager::instance();
  // Progress is only ever raised. With index 3, a stored level of 3 becomes 4, while a stored 6
  // stays when the level is replayed. It is recorded before the celebration, so it does not depend
  // on the wait running to its end.
  if (const int next = currentLevelIndex + 1; progress.GetUnlockMapLevel() < next) {
    (*sharedData)[kUnlockedMap] = next;
    progress.SetMapLevel(next);
  }
  progress.SaveLvCompleteCount();

  PlaySound("UI/level_complete");
  if (levelfinishParticle) levelfinishParticle->Play();
  BlockLayer::Hold blocker;
  co_await Seconds(2);
  blocker.Release();
  Loading::Create("MapPage", 0.5f);
}

void GamePageManager::PlayRandomSound() {
  // With randCount at 3, two calls pass in silence and the third wraps to 0 and praises. At 1 or
  // less, every call praises.
  if (++m_randCount >= randCount) m_randCount = 0;
  if (m_randCount == 0) Praise();
}

void GamePageManager::PlayRandomSoundImmediately() {
  // This praise counts towards the next one: with randCount at 3 and the counter at 0,
  // PlayRandomSound then praises at its second call instead of its third.
  ++m_randCount;
  Praise();
}

void GamePageManager::PlayAudio(std::string_view path, bool addRandomCount) {
  if (addRandomCount) ++m_randCount;
  soundAudio()->PlayOneShot(LoadSoundOrWarn(path));
}

void GamePageManager::StopSound() { soundAudio()->Stop(); }

void GamePageManager::Praise() {
  const int count = static_cast<int>(sounds.size());
  if (count == 0) return;
  // Drawn again while it matches the last choice, so the same praise is not picked twice running.
  // The test of count keeps a single sound from looping here for ever.
  int choice = Random::Range(0, count);
  while (count > 1 && choice == m_soundIndex) choice = Random::Range(0, count);
  m_soundIndex = choice;
  // Not counted here, since both callers have already moved the counter.
  PlayAudio(sounds[choice], false);
}

Ref<AudioSource> GamePageManager::soundAudio() {
  if (!m_soundAudio) m_soundAudio = node()->Add<AudioSource>();
  return m_soundAudio;
}

void GamePageManager::ShowFingerTip() {
  if (fingerTip) fingerTip->SetActive(true);
}

void GamePageManager::ShowFingerTip(Vec3 worldPos) {
  ShowFingerTip();
  if (fingerTip) fingerTip->SetPosition(worldPos);
}

void GamePageManager::HideFingerTip() {
  if (fingerTip) fingerTip->SetActive(false);
}

void GamePageManager::PlayQuanpingsmallParticleAt(Vec3 position, bool newParticle) {
  PlaySound("UI/shiny");
  Ref<ParticleSystem> sparkle = quanpingsmallParticle;
  if (!sparkle) return;
  // A clone lets bursts overlap, each at its own place, and is destroyed after the longest
  // particle life. Without one, the shared effect is moved, even if it is still playing elsewhere.
  if (newParticle) {
    sparkle = Clone(sparkle, sparkle->node()->Parent())->Get<ParticleSystem>();
    Destroy(sparkle, sparkle->life.most);
  }
  sparkle->node()->SetPosition(position);
  sparkle->Play();
}

void GamePageManager::PlayQuanpingsmallParticleAt(Ref<Node> place, bool newParticle) {
  PlayQuanpingsmallParticleAt(place->Position(), newParticle);
}

}  // namespace tavi
