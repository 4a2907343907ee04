#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/pages/base_page_manager.h"
#include "levelframe/ui/dy_icons.h"
#include "tools/tool_page.h"

namespace tavi {

class AudioSource;
class BaseGameUIController;
class BaseGameViewController;
class BaseView;
class ParticleSystem;

/// The base of every page. It preloads, runs Init, takes the loading overlay away, offers the ProgressNote and runs
/// OnLoadingRemoved.
class GamePageManager : public BasePageManager, public ToolPage {
 public:
  /// Under this key of `sharedData`, a finished level leaves the map the number of the node that it opened: an int.
  static constexpr const char* kUnlockedMap = "UnlockedMap";

  static inline Ref<GamePageManager> gamePageInstance;
  /// The present page's view and UI. Empty when there is no page, or it has none.
  static Ref<BaseGameViewController> CurrentView();
  static Ref<BaseGameUIController> CurrentUI();

  /// Opens the next map node, cheers, and goes back to the map.
  virtual void SetLevelComplete() { Start(CompleteLevel()); }

  // The praise voice. It never says the same thing twice in a row.

  /// Speaks at the first call, and then at every `randCount`th.
  void PlayRandomSound();
  void PlayRandomSoundImmediately();
  void PlayAudio(std::string_view path, bool addRandomCount);
  void StopSound();
  void SetSounds(std::vector<std::string> paths) { sounds = std::move(paths); }
  /// The next PlayRandomSound will speak.
  void ResetSoundRandCount() { m_randCount = randCount; }

  void ShowFingerTip();
  void ShowFingerTip(Vec3 worldPos);
  void HideFingerTip();

  /// A small sparkle and its sound. With `newParticle` it leaves one that is still playing where it is.
  void PlayQuanpingsmallParticleAt(Vec3 position, bool newParticle) override;
  void PlayQuanpingsmallParticleAt(Ref<Node> place, bool newParticle);

  // The Created step finds these by name: "leveldone", "tooldone_fullscreen", "tool_small", "GameView" and "Canvas".
  Ref<ParticleSystem> levelfinishParticle, quanpingParticle, quanpingsmallParticle;
  Ref<BaseGameViewController> baseGameViewController;
  Ref<BaseGameUIController> baseGameUIController;
  int currentLevelIndex = 0;

  Ref<Node> fingerTip;
  std::vector<DyIcons::DyIconsConfig> dyCreateSecondIconConfig;
  std::vector<std::string> sounds{"Vo/f_great", "Vo/f_perfect", "Vo/f_welldone"};
  int randCount = 3;

 protected:
  GamePageManager() = default;

  void Created() override;
  void Begin() override;
  void PreLoadComplete() override;
  /// Preloaded, and still under the overlay.
  virtual void Init() {}
  /// In sight: start the show.
  virtual void OnLoadingRemoved() {}
  virtual int GetLevelIndex() const { return -1; }

  void RemoveLoading();
  /// Activates a view and blocks input until it has preloaded.
  static Routine PreloadView(Ref<BaseView> view);

 private:
  void BecomeCurrent();
  void InSight();
  Routine CompleteLevel();
  void Praise();
  Ref<AudioSource> soundAudio();

  Ref<AudioSource> m_soundAudio;
  int m_soundIndex = -1;  // The last praise.
  int m_randCount = 3;    // Calls since then.
};

}  // namespace tavi
