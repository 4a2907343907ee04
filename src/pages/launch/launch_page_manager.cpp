/*
 * Sets up the progress and the sound, then opens the home page. The progress is initialised before
 * the first wait, and the loading's options are set right after it is created, if it was.
 */
#include "pages/launch/launch_page_manager.h"

#include "engine/scene/describe.h"
#include "frame/audio/audio_manager.h"
#include "frame/pages/loading.h"
#include "frame/pages/unlock_manager.h"
#include "pages/sound_switch.h"

namespace tavi {

TAVI_COMPONENT(LaunchPageManager, Component) { TAVI_FIELDS(bgVolume); }

Routine LaunchPageManager::Launch() {
  UnlockManager::instance().Init();
  co_await Seconds(0.12f);
  SoundSwitch::Restore();
  AudioManager::Instance()->SetBgMusicVolume(bgVolume);

  const Ref<Loading> loading = Loading::Create("HomePage");
  if (!loading) co_return;
  loading->isLaunchLoading = true;
  loading->nextDelay = 2;
}

}  // namespace tavi
