/*
 * Queues scene loads and swaps the open scene. Load records a name with a shared state;
 * RunPendingLoads later hands the name to LoadNow and writes the outcome where the SceneLoad polls
 * it. The queue, the events and the active name and index share one WorldLocal, so they go with
 * the world.
 */
#include "engine/scene/scenes.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/world_local.h"
#include "engine/scene/loader.h"
#include "engine/scene/node_builder.h"
#include "engine/scene/world.h"

namespace tavi::Scenes {
namespace {

struct Request {
  std::string name;
  std::shared_ptr<SceneLoad::State> state;
};

struct Stage {
  std::string name;
  int index = -1;
  std::vector<Request> requests;
  Event<> onUnloaded;
  Event<std::string> onLoaded;
};
WorldLocal<Stage> stage;

}  // namespace

SceneLoad Load(std::string name) {
  stage->requests.push_back({std::move(name), std::make_shared<SceneLoad::State>()});
  return SceneLoad(stage->requests.back().state);
}

bool LoadNow(std::string_view name) {
  Draft draft;
  try {
    const Manifest::File* file = Assets::Find(Assets::Index().scenes, name);
    if (!file) throw DataError("there is no scene \"" + std::string(name) + "\"");
    const Data& data = Document(*file);
    const int index = data.Find("index") ? data.At("index").Int() : -1;
    // Built before the old scene is cleared: a DataError up to here leaves the nodes, name and
    // index as they were.
    draft.BuildScene(data);
    World::Current().ClearScene();
    stage->name = name;
    stage->index = index;
  } catch (const DataError& error) {
    Log::Error(error.what());
    return false;
  }
  // Handlers already get the new name and index here, though the new nodes are not awake yet.
  stage->onUnloaded.Raise();
  draft.Wake({});
  stage->onLoaded.Raise(stage->name);
  return true;
}

bool Exists(std::string_view name) { return Assets::Index().scenes.contains(name); }
const std::string& ActiveName() { return stage->name; }
int ActiveIndex() { return stage->index; }
Event<>& OnUnloaded() { return stage->onUnloaded; }
Event<std::string>& OnLoaded() { return stage->onLoaded; }

void RunPendingLoads() {
  // The queue is emptied first, so a Load made by a waking scene goes into the fresh list and
  // waits for the next run.
  for (const auto& [name, state] : std::exchange(stage->requests, {})) {
    *state = LoadNow(name) ? SceneLoad::State::Loaded : SceneLoad::State::Failed;
  }
}

}  // namespace tavi::Scenes
