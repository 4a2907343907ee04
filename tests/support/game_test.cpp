/*
 * Builds and tears down the world that a test runs in, and lets tests define assets from text or
 * pixels. A log sink gathers warnings and errors from before the first engine starts until after
 * the last one is gone. Logged() removes the expected ones, and the destructor reports the rest as
 * failures. Definitions go into the assets index, so they must come after whatever mounts the
 * assets.
 */
#include "support/game_test.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/start.h"
#include "engine/assets/assets.h"
#include "engine/assets/packed_image.h"
#include "engine/engine.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/loader.h"
#include "platform/headless_platform.h"

namespace tavi {
namespace {

// Searches depth first: a child is tested before its own children, and those before its next
// sibling. The starting node itself is not tested.
Node* FindAnywhere(const Node& under, std::string_view name) {
  for (const auto& child : under.ChildList()) {
    if (Node* found = child->name == name ? child.get() : FindAnywhere(*child, name)) return found;
  }
  return nullptr;
}

Manifest::File AddSource(const std::string& name, int number, std::string_view text) {
  // The running number gives a redefined name a new baked file, so the old text is not
  // overwritten. The name with .yaml is the source that complaints will quote.
  Manifest::File file{fmt::format("test-{}", number), name + ".yaml"};
  Assets::AddFile(file.file, std::string(text));
  return file;
}

}  // namespace

GameTest::GameTest() : platform_(std::make_unique<HeadlessPlatform>()) {
  // The sink holds `this`, so the destructor has to put the former one back.
  formerSink_ = Log::SetSink([this](Log::Level level, std::string_view message) {
    if (level != Log::Level::Info) complaints_.emplace_back(message);
  });
  Restart();
}

GameTest::~GameTest() {
  Expire();  // The world's last steps must not call into a fixture that is half gone.
  // The engine uses the platform, so it goes first, and it goes while the sink is still in place
  // so that complaints from its end count too.
  engine_.reset();
  Log::SetSink(formerSink_);
  for (const std::string& complaint : complaints_) ADD_FAILURE() << "logged: " << complaint;
}

void GameTest::Restart() {
  // Plain assignment would build the new engine while the old one still lives. The platform stays,
  // and with it the data folder and the list of sounds played.
  engine_.reset();
  engine_ = std::make_unique<Engine>(*platform_);
  // The engine's own tests run before anything is baked.
  const Storage& storage = platform_->GetStorage();
  if (storage.Exists(fmt::format("{}/{}", storage.AssetsFolder(), Manifest::kFileName))) engine_->MountAssets();
}

void GameTest::StartIn(const std::string& scene, bool demoAds) {
  // A failed assertion returns from this method alone; the test's own body goes on.
  ASSERT_TRUE(StartGame(*engine_, {.scene = scene, .demoAds = demoAds}));
}

void GameTest::StepEngine() { engine_->Step(); }

std::vector<std::string>& GameTest::SoundsPlayed() { return platform_->soundsPlayed; }

Snapshot GameTest::Screenshot() { return Snapshot(Graphics::CaptureScreen()); }

Ref<Node> GameTest::Make(std::string_view yaml, Ref<Node> parent) {
  // Each call redefines the one template "Test", so a later Make() replaces the earlier
  // definition.
  DefineTemplate("Test", yaml);
  return Instantiate("Test", parent);
}

void GameTest::DefineTemplate(const std::string& name, std::string_view yaml) {
  Assets::EditIndex().templates[name] = AddSource(name, ++definitions_, yaml);
}

void GameTest::DefineScene(const std::string& name, std::string_view yaml) {
  Assets::EditIndex().scenes[name] = AddSource(name, ++definitions_, yaml);
}

void GameTest::DefineSound(const std::string& name, float seconds) {
  Assets::EditIndex().sounds[name] = {.seconds = seconds};
}

void GameTest::DefineSprite(const std::string& name, Pixels pixels) {
  const Vec2 size(pixels.width, pixels.height);
  // One pixel with an alpha below 255 is enough to make the picture count as not opaque.
  const bool opaque = std::ranges::all_of(pixels.data, [](Rgba pixel) { return pixel.a == 255; });
  pixels.Premultiply();
  const PackedImage image = PackedImage::Pack(pixels.width, pixels.height, std::as_bytes(std::span(pixels.data)));
  Assets::EditIndex().images[name] = {AddSource(name, ++definitions_, image.Encode()).file, size, 1, opaque};
  Assets::EditIndex().sprites[name] = {name, Rect::Between({}, size)};
}

void GameTest::DefineText(const std::string& name, std::string_view text) {
  Assets::EditIndex().texts[name] = AddSource(name, ++definitions_, text);
}

Ref<Node> GameTest::Named(std::string_view name) {
  Node* node = FindAnywhere(Node::Root(), name);
  // Throwing makes a mistyped name a readable failure instead of a null node further on.
  if (!node) throw std::runtime_error(fmt::format("there is no node \"{}\"", name));
  return node;
}

testing::AssertionResult GameTest::Logged(std::string_view text) {
  // Takes every line that contains the text, not just the first. An empty text is found in any
  // line, so it takes whatever is pending.
  if (std::erase_if(complaints_, [text](const std::string& line) { return line.find(text) != std::string::npos; })) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "nothing was logged with \"" << text << "\"";
}

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
  // Measures the distance between the points, not each axis: 0.0008 off on two axes is about
  // 0.00113 and fails at a tolerance of 0.001. A NaN fails as well, since its comparison is false.
  if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not ({}, {}, {})", actual.x, actual.y, actual.z,
                                                    expected.x, expected.y, expected.z);
}

testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance) {
  return Near(Vec3(actual, 0), Vec3(expected, 0), tolerance);
}

}  // namespace tavi
