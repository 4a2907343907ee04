/*
 * Mounts the baked assets and runs one fixed step of the game. The order in Step matters: clocks
 * and pending loads come first, then input, physics, ticks, tweens, animation and layout, so that
 * each stage sees what the earlier ones did. Routines resume at four points along the way.
 */
#include "engine/engine.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/host/storage.h"
#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/timers.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"

namespace tavi {

bool Engine::MountAssets() {
  const Storage& storage = Platform::Current().GetStorage();
  const std::string folder = storage.AssetsFolder();
  if (!storage.Exists(fmt::format("{}/{}", folder, Manifest::kFileName))) {
    Log::Error(fmt::format("there are no baked assets in {}: it has no {}", folder, Manifest::kFileName));
    return false;
  }
  // The folder is copied into the reader, but storage is held by reference and must outlive it.
  return Assets::Mount([&storage, folder](const std::string& file) { return storage.Read(folder + "/" + file); });
}

void Engine::Step() {
  Time::Advance();
  Scenes::RunPendingLoads();
  Routines::Resume(Wait::Phase::StartOfStep);
  world_.BeginPending();

  Input::Advance();
  Pointer::Dispatch();
  Physics::SendPointer();

  // At time scale 0 physics and its waits stand still, while Tick and what follows it still run.
  if (Time::Scale() > 0) {
    world_.FixedTick();
    Physics::Step();
    Routines::Resume(Wait::Phase::Physics);
  }

  world_.Tick();

  AdvanceTweens();
  RunDueCalls();
  Routines::Resume(Wait::Phase::Frame);

  Animator::AdvanceAll();
  world_.LateTick();

  // Comes after LateTick, so that routines waiting for the end of the frame find the layout up to
  // date.
  Settle();

  Routines::Resume(Wait::Phase::EndOfFrame);
  world_.Sweep();
  Settle();  // A window draws between steps, and so also what those two have made.
}

void Engine::Settle() {
  world_.BeginPending();
  LayoutRule::ApplyAll();
}

}  // namespace tavi
