/*
 * Checks the particle emitter alone, then inside its hosts and controllers, and last the two
 * readers of particle files. Emitter tests build a Particle2DConfig, advance the time by hand and
 * compare positions that can be worked out on paper. Host tests create nodes from text and look at
 * the mesh or at the screen. The format tests use plain TEST, since parsing a string into a config
 * needs no running game.
 */
#include "frame/particles/par_s_ctrl.h"
#include "frame/particles/particle2d_hosts.h"
#include "frame/particles/particle_formats.h"
#include "support/game_test.h"

namespace tavi {
namespace {

using ParticlesTest = GameTest;

// The host may be left out: an emitter can be filled and advanced with no node behind it.
Particle2D EmitterOf(const Particle2DConfig& config, Ref<Node> host = {}) {
  Particle2D emitter;
  emitter.Init(host, true);
  emitter.SetParticle2DConfigVO(config);
  return emitter;
}

TEST_F(ParticlesTest, ThePoolSetsTheRate) {
  EXPECT_EQ(EmitterOf({}).emissionRate, 250);
  EXPECT_EQ(EmitterOf({.maxParticles = 20000}).capacity(), 16383);
  // A lifespan of 0 must still give a finite rate, here 10, and an emitter that comes to its end.
  Particle2D stillborn = EmitterOf({.lifespan = 0, .lifespanVariance = 0});
  stillborn.AdvanceTime(1);
  EXPECT_EQ(stillborn.emissionRate, 10);
  EXPECT_TRUE(stillborn.isOver());
  Particle2D full = EmitterOf({.maxParticles = 5});
  full.Populate(9);
  EXPECT_EQ(full.numParticles(), 5);
  full.Destroy();
  // Advancing after Destroy is allowed and leaves an empty mesh.
  full.AdvanceTime(1);
  EXPECT_TRUE(full.isOver() && full.mesh().vertices.empty());
}

TEST_F(ParticlesTest, ParticlesFallOrSpiral) {
  Particle2DConfig config{.maxParticles = 1,
                          .lifespanVariance = 0,
                          .emitAngle = 0,
                          .emitAngleVariance = 0,
                          .speedVariance = 0,
                          .gravityY = -10,
                          .rotatePerSecond = kPi};
  Particle2D falling = EmitterOf(config);
  falling.AdvanceTime(1);
  // The whole second is one step, and speed changes before position: gravity first makes the speed
  // -10, then y moves by -10. The exact curve would give -5, so splitting the time would change
  // this result.
  EXPECT_TRUE(Near(falling.particles()[0].position, {100, -10}));
  config.emitterType = Particle2D::EmitterType::RADIAL;
  Particle2D circling = EmitterOf(config);
  circling.AdvanceTime(1);
  // Half a turn in one second ends on the x axis. y is 0 although the config still holds gravity,
  // so the radial type does not use it.
  EXPECT_TRUE(Near(circling.particles()[0].position, {50, 0}));
}

TEST_F(ParticlesTest, OnlyInWorldSpaceDoTheyStayBehind) {
  for (const auto& [space, x] : {std::pair{"World", 1.f}, {"Local", 3.f}}) {
    const Ref<Node> host =
        Make(std::string("{position: [1, 0], scale: 0.01, Particle2DSystem: {simulationSpace: ") + space +
             ", configValues: {sprite: ui/particles#dot, lifespanVariance: 0, speed: 0, speedVariance: 0}}}");
    Step();
    host->SetPosition({3, 0, 0});
    Step();
    const std::vector<Vertex>& quad = host->Get<Particle2DSystem>()->Emitter()->mesh().vertices;
    // Corners 0 and 2 lie opposite each other, so their mean is the particle's centre. The mesh is
    // in host space: to stay at world x 1 under a host at 3 with scale 0.01, the centre must sit
    // at -200, as 3 - 200 * 0.01 = 1.
    EXPECT_NEAR(host->ToWorld().Point((quad[0].position + quad[2].position) / 2.f).x, x, 1e-3f) << space;
  }
}

TEST_F(ParticlesTest, ACanvasBurstLeavesNothingBehind) {
  const Ref<Node> canvas = Make("Canvas: {}");
  const auto burst = Make(R"(
    space: canvas
    Particle2DCanvas:
      delayPlay: 0.2
      configValues: {sprite: ui/particles#star, isLooop: false, defaultDuration: 0.2, lifespan: 0.5, lifespanVariance: 0}
  )",
                          canvas)
                         ->Get<Particle2DCanvas>();
  // Five steps are about 0.08 s, still within the 0.2 s delay, so the picture is taken before any
  // star appears.
  Step(5);
  const Snapshot empty = Screenshot();
  int completions = 0;
  burst->Emitter()->OnComplete = {this, [&] { ++completions; }};
  RunFor(0.3f);
  EXPECT_GT(Screenshot().Differences(empty), 500);
  // Delay, emission and lifespan add up to 0.2 + 0.2 + 0.5 = 0.9 s, and by now about 1.4 s have
  // passed.
  RunFor(1);
  EXPECT_EQ(Screenshot().Differences(empty), 0);
  EXPECT_EQ(completions, 1);

  // Set after the first run, which had to leave the node in place for this second one.
  burst->autoRemove = true;
  burst->Play();
  RunFor(0.3f);
  burst->Stop(true);
  Step();
  EXPECT_FALSE(burst);
}

TEST_F(ParticlesTest, ControllersDrawSparklesToTheirGoal) {
  Make("{name: Goal, position: [2, 1]}");
  for (const auto& [type, goal] :
       {std::pair{"ParSCtrl", Vec2()}, {"ParSCtrlPlus", Vec2(2, 1)}, {"ParSFollow", Vec2()}}) {
    const Ref<Node> node = Make(std::string("{ParticleSystem: {burst: 1, life: 5}, ") + type + ": {}}");
    node->Get<ParSCtrl>()->Play(Named("Goal"));
    Step();
    // The reference is read again after the next step, so the particle must stay alive in its
    // slot; one burst with a life of 5 sees to that.
    const Particle& sparkle = node->Get<ParticleSystem>()->Particles()[0];
    Step();
    // A tenth of the way from (-2, -1): a goal of (0, 0) gives (-1.8, -0.9), and (2, 1) gives
    // (-1.6, -0.8).
    EXPECT_TRUE(Near(sparkle.position, Lerp(Vec2(-2, -1), goal, 0.1f))) << type;
  }
}

TEST(ParticleFormats, BothFormsComeOutWithYUp) {
  const Particle2DConfig xml = XmlEmitterConfig::ParseXmlConfig(R"(<particleEmitterConfig>
    <texture name="a.png"/><Angle value="90"/><gravity x="1" y="100"/><speed value="1"/><speed value="2"/>
    <particleLifeSpan value="0"/><maxParticles value="120.9"/><emitterType value="1"/><minRadiusVariance value="NaN"/>
    <finishColor red="0" green="0.5" blue="1" alpha="0.25"/></particleEmitterConfig>)");
  // This form has y pointing down, so angle and gravity change sign: 90 degrees becomes -90.
  EXPECT_NEAR(xml.emitAngle, -1.5708f, 1e-4f);
  // Of two speed elements the later wins, a lifespan of 0 is raised to 0.01, and NaN counts as 0.
  EXPECT_EQ(Vec4(xml.gravityY, xml.speed, xml.lifespan, xml.minRadiusVariance), Vec4(-100, 2, 0.01f, 0));
  EXPECT_EQ(xml.maxParticles, 120);
  EXPECT_EQ(xml.emitterType, Particle2D::EmitterType::RADIAL);
  EXPECT_EQ(xml.endColor, (Color{0, 0.5f, 1, 0.25f}));

  const Particle2DConfig list = PlistConfig::ParsePlistConfig(R"(<plist><dict>
    <key>angle</key><real>90</real><key>gravityy</key><integer>100</integer><key>emitterType</key><real>-0.5</real>
    <key>textureFileName</key><string>a.png</string><key>startColorVarianceBlue</key><real>0.5</real></dict></plist>)");
  // -270 degrees is the same direction as 90: this form already has y up, and its gravity keeps
  // its sign.
  EXPECT_NEAR(list.emitAngle, -4.7124f, 1e-4f);
  EXPECT_EQ(Vec2(list.gravityY, list.startColorVariance.b), Vec2(100, 0.5f));
  EXPECT_EQ(list.emitterType, Particle2D::EmitterType::GRAVITY);

  EXPECT_EQ(XmlEmitterConfig::GetBlendFunc(0x306), BlendFactor::DstColor);
  EXPECT_EQ(XmlEmitterConfig::GetBlendFunc(0x308), BlendFactor::SrcAlpha);
}

TEST(ParticleFormats, ABadFileThrows) {
  for (const char* text :
       {"words", "<other/>", "<particleemitterconfig><speed value='fast'/></particleemitterconfig>"}) {
    EXPECT_THROW(XmlEmitterConfig::ParseXmlConfig(text), ParticleFormatError) << text;
  }
  for (const char* text :
       {"<plist/>", "<plist><dict><key>speed</key></dict></plist>", "<plist><dict>words</dict></plist>"}) {
    EXPECT_THROW(PlistConfig::ParsePlistConfig(text), ParticleFormatError) << text;
  }
}

}  // namespace
}  // namespace tavi
