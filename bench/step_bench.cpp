// One step of a scene busier than any of the game's, with its draw list. The budget is 0.5 ms.
//
//     ninja -C build/release step_bench && build/release/step_bench

#include <benchmark/benchmark.h>

#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/particle_system.h"
#include "engine/motion/tweens.h"
#include "platform/headless_platform.h"

namespace tavi {
namespace {

// One of a figure's 20 nodes is the root and carries no sprite, so a figure has 19 sprites and 100
// figures have 1,900.
constexpr int kFigures = 100, kNodesInAFigure = 20;
constexpr int kEmitters = 10, kParticlesOfAnEmitter = 100;
constexpr int kAtlasPages = 3;

// `reach` is half the extent on each axis: {3, 5} covers 6 by 10 units around the origin. z stays
// 0, and callers add a depth where they want one.
Vec3 Anywhere(Vec2 reach) { return {Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y), 0}; }

/// A group of sprites on one atlas page, with two tweens that move all of them in every step.
void AddFigure(const SpritePtr& sprite) {
  const Ref<Node> figure = Node::Create("Figure");
  figure->SetLocalPosition(Anywhere({3, 5}) + Vec3(0, 0, Random::Range(-5.f, 5.f)));
  for (int part = 1; part < kNodesInAFigure; ++part) {
    const Ref<Node> node = Node::Create("Part", figure);
    node->SetLocalPosition(Anywhere({0.3f, 0.3f}));
    node->SetLocalAngles({0, 0, Random::Range(0.f, 360.f)});
    node->Add<SpriteRenderer>()->sprite = sprite;
  }
  MoveLocal(figure, Vec2(Anywhere({3, 5})), 3).SetLoops(kForever, Loop::Yoyo);
  Scale(figure, 1.2f, 0.5f).SetLoops(kForever, Loop::Yoyo);
}

void AddEmitter(const SpritePtr& sprite) {
  const Ref<Node> node = Node::Create("Emitter");
  node->SetLocalPosition(Anywhere({2, 4}) + Vec3(0, 0, -6));
  const Ref<ParticleSystem> system = node->Add<ParticleSystem>();
  system->sprites = {sprite};
  system->loop = true;
  system->duration = 1;
  // At 100 particles a second with a life of 1 second, an emitter settles at about 100 live ones.
  system->rate = kParticlesOfAnEmitter;
  system->life = {1};
  system->speed = {50, 150};
  system->spin = {-90, 90};
  system->Play();
}

void StepAndListDraws(benchmark::State& state) {
  // Declared before the engine, so it is destroyed after it.
  HeadlessPlatform platform;
  Engine engine(platform);
  std::vector<SpritePtr> pages;
  for (int page = 0; page < kAtlasPages; ++page) pages.push_back(Sprite::Create(Texture::FromPixels({32, 32})));
  // Figures take the pages in turn, so those created one after another differ in texture. With 100
  // figures the pages get 34, 33 and 33.
  for (int figure = 0; figure < kFigures; ++figure) AddFigure(pages[figure % kAtlasPages]);
  for (int emitter = 0; emitter < kEmitters; ++emitter) AddEmitter(pages.front());
  // Two seconds of steps run unmeasured. A particle lives for 1 second, so by then the emitters
  // are past their filling up and the timed steps carry a steady load.
  for (int step = 0; step < 2 * Time::kStepsPerSecond; ++step) engine.Step();

  DrawList list;
  for ([[maybe_unused]] const auto iteration : state) {
    engine.Step();
    list.Build(Camera::MainView());
  }

  // Read after the timed loop, so the counters describe the last draw list and cost the
  // measurement nothing. "quads" starts from zero when first named.
  state.counters["draw calls"] = list.DrawCallCount();
  for (const DrawList::Batch& batch : list.Batches()) {
    state.counters["quads"] += static_cast<double>(batch.quads.size());
  }
}
BENCHMARK(StepAndListDraws)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavi
