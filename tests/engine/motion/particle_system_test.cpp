/*
 * Steps small effects and looks at the particles alive at that moment. Counts follow from rate
 * times life, here 60 * 0.5 = 30, with a tolerance of one for births and deaths at the edge of a
 * step.
 */
#include "engine/motion/particle_system.h"

#include "support/game_test.h"

namespace tavi {
namespace {

using ParticleSystemTest = GameTest;

TEST_F(ParticleSystemTest, PlayingIsGameStateAndReachesTheLayersBelow) {
  const Ref<Node> effect = Make(R"(
ParticleSystem: {loop: true, rate: 60, life: 0.5}
children: [{name: Flash, ParticleSystem: {burst: 5, life: 0.25}}])");
  const auto stream = effect->Get<ParticleSystem>(), flash = On<ParticleSystem>("Flash");
  stream->Play();
  EXPECT_TRUE(flash->IsPlaying());
  Step();
  EXPECT_EQ(flash->Particles().size(), 5u);
  RunFor(1);
  EXPECT_FALSE(flash->IsPlaying());
  EXPECT_NEAR(stream->Particles().size(), 30, 1);

  stream->Stop();
  EXPECT_FALSE(stream->IsPlaying());
  // Stop ends the supply but lets living particles finish: 15 steps are half a life, so about 15
  // of 30 remain.
  Step(15);
  EXPECT_NEAR(stream->Particles().size(), 15, 1);
  stream->Clear();
  EXPECT_TRUE(stream->Particles().empty());
}

TEST_F(ParticleSystemTest, FliesAlikeInTheWorldOnACanvasAndInACustomSpace) {
  const std::string jet = "ParticleSystem: {autoPlay: true, burst: 1, life: 2, speed: 100, direction: 0, spread: 0}";
  const auto inWorld = Make("{" + jet + "}")->Get<ParticleSystem>();
  const Ref<Node> canvas = Make("{Canvas: {}, children: [{name: Jet, " + jet + "}, {name: Aim, position: [0, 50]}]}");
  const auto onCanvas = canvas->InChildren<ParticleSystem>();
  Step(31);
  EXPECT_TRUE(Near(onCanvas->Particles()[0].position, {0.5f, 0}));
  onCanvas->SetSimulationSpace(Named("Aim"));
  Step(30);
  EXPECT_TRUE(Near(inWorld->Particles()[0].position, {1, 0}));
  // One second at speed 100 makes 100 canvas units, which are 1 in the world. Aim lies 50 higher,
  // hence (100, -50): the particle already in flight was carried over into the new space.
  EXPECT_TRUE(Near(onCanvas->Particles()[0].position, {100, -50}, 0.01f));
}

TEST_F(ParticleSystemTest, LeavesTheGamesRandomNumbersAlone) {
  Random::Seed(7);
  Make("ParticleSystem: {autoPlay: true, burst: 20, speed: [1, 99]}");
  Step();
  // The first draw after seeding still equals that of a fresh stream, so the particles took their
  // random speeds from elsewhere.
  EXPECT_EQ(Random::Bits(), RandomStream(7).Bits());
}

}  // namespace
}  // namespace tavi
