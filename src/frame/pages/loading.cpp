#include "frame/pages/loading.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/canvas.h"
#include "engine/host/platform.h"
#include "engine/motion/tweens.h"
#include "engine/scene/describe.h"
#include "engine/scene/loader.h"
#include "engine/scene/messenger.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "frame/audio/audio_manager.h"
#include "frame/util/input_util.h"

namespace tavi {

TAVI_COMPONENT(Loading, Component) {
  TAVI_FIELDS(canvas, block, content, studioAnim, transitionAnim, bgImage, tweenTime, nextDelay);
}

Ref<Loading> Loading::Create(std::string nextScene, float delay) {
  if (current) return current;
  if (!Instantiate(kTemplate) || !current) {
    // Its error is logged. Without the overlay the child would wait for good under whatever asked for it.
    Scenes::Load(std::move(nextScene));
    return {};
  }
  current->nextScene_ = std::move(nextScene);
  current->delay_ = delay;
  return current;
}

void Loading::Remove() {
  if (!std::exchange(removing_, true)) Start(FadeAway());
}

void Loading::Created() {
  node()->KeepAcrossScenes();
  canvas->SetPlaneDistance(Camera::Main()->nearClipPlane - 100);
  current = this;
  *InputUtil::isOnUI = true;
  if (transitionAnim) transitionAnim->SetActive(false);
  studioAnim->SetActive(false);
}

Routine Loading::Switch() {
  co_await PlayIntro();
  OnLoadStart.Raise(this);
  if (nextScene_.empty()) co_return;
  co_await LeaveOldScene();
  co_await EnterNextScene();
}

Routine Loading::PlayIntro() {
  CoverScene();
  block->color = Color::Clear();
  co_await Seconds(delay_);
  if (bgImage) Fade(bgImage, 1, 0.3f);
  if (isLaunchLoading || !transitionAnim) {
    studioAnim->SetActive(true);
    PlaySound("UI/loading");
    co_return;
  }
  transitionAnim->SetActive(true);
  co_await EndOfFrame();
  co_await EndOfFrame();
  co_await Seconds(1.5f);
}

// The empty scene in between frees the old one's pictures before the new one's are loaded.
Routine Loading::LeaveOldScene() {
  *prevSceneName = Scenes::ActiveName();
  Messenger::Clear();
  co_await Scenes::Load(kSceneBetween);
  co_await EndOfFrame();
  co_await EndOfFrame();
  co_await Seconds(3);
  if (nextDelay > 0) co_await Seconds(nextDelay);
}

// The empty scene in between has nothing to touch, so a switch never ends there: it goes to the map, or else back to
// where it came from (unless that is the launch, which would start it all over), and if nothing can be shown the game
// ends.
Routine Loading::EnterNextScene() {
  OnLoading.Raise(this);
  const std::array<std::string, 3> ways{nextScene_, kFallbackScene, isLaunchLoading ? "" : *prevSceneName};
  for (auto way = ways.begin(); way != ways.end(); ++way) {
    const std::string& scene = *way;
    if (scene.empty() || scene == kSceneBetween || std::find(ways.begin(), way, scene) != way) continue;
    SceneLoad load = Scenes::Load(scene);
    co_await load;
    if (load.Failed()) continue;
    CoverScene();
    co_await EndOfFrame();
    OnLoadEnd.Raise(this);
    co_return;
  }
  Log::Error(fmt::format("no scene can be shown after {}: the game ends", *prevSceneName));
  Platform::Current().Quit();
  Remove();
}

Routine Loading::FadeAway() {
  co_await Fade(block, 1, tweenTime);
  Destroy(content);
  co_await Fade(block, 0, tweenTime);
  current = {};
  *InputUtil::isOnUI = false;
  OnRemoved.Raise(this);
  Destroy(node());
  Destroy(canvasBlock_);
}

void Loading::CoverScene() {
  canvas->SetPlaneDistance(Camera::Main()->nearClipPlane + 1);
  const Ref<Node> sceneCanvas = Node::FindByTag("Canvas");
  if (!sceneCanvas) return;
  canvasBlock_ = Node::Create("___block", sceneCanvas);
  canvasBlock_->SetSize({2048, 2048});
  canvasBlock_->Add<Image>()->color = Color::Clear();
}

}  // namespace tavi
