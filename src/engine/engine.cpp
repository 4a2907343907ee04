#include "engine/engine.h"

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/timers.h"

namespace tavi {

void Engine::Step() {
  Time::Advance();
  Scenes::RunPendingLoads();
  world_.BeginPending();

  if (Time::Scale() > 0) {
    world_.FixedTick();
    Routines::Resume(Wait::Phase::Physics);
  }

  world_.Tick();

  RunDueCalls();
  Routines::Resume(Wait::Phase::Frame);

  world_.LateTick();

  world_.BeginPending();

  Routines::Resume(Wait::Phase::EndOfFrame);
  world_.Sweep();
}

}  // namespace tavi
