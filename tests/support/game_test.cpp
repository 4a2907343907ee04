#include "support/game_test.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/scene/loader.h"

namespace tavi {
namespace {

Node* FindAnywhere(const Node& under, std::string_view name) {
  for (const auto& child : under.ChildList()) {
    if (Node* found = child->name == name ? child.get() : FindAnywhere(*child, name)) return found;
  }
  return nullptr;
}

Manifest::File AddSource(const std::string& name, int number, std::string_view text) {
  Manifest::File file{fmt::format("test-{}", number), name + ".yaml"};
  Assets::AddFile(file.file, std::string(text));
  return file;
}

}  // namespace

GameTest::GameTest() {
  formerSink_ = Log::SetSink([this](Log::Level level, std::string_view message) {
    if (level != Log::Level::Info) complaints_.emplace_back(message);
  });
  engine_ = std::make_unique<Engine>();
}

GameTest::~GameTest() {
  engine_.reset();
  Log::SetSink(formerSink_);
  for (const std::string& complaint : complaints_) ADD_FAILURE() << "logged: " << complaint;
}

void GameTest::Step(int steps) {
  for (int i = 0; i < steps; ++i) engine_->Step();
}

void GameTest::RunFor(float seconds) { Step(Time::StepsFor(seconds)); }

bool GameTest::RunUntil(const std::function<bool()>& condition, float limit) {
  for (int left = Time::StepsFor(limit); left > 0 && !condition(); --left) Step();
  return condition();
}

Ref<Node> GameTest::Make(std::string_view yaml, Ref<Node> parent) {
  DefineTemplate("Test", yaml);
  return Instantiate("Test", parent);
}

void GameTest::DefineTemplate(const std::string& name, std::string_view yaml) {
  Assets::EditIndex().templates[name] = AddSource(name, ++definitions_, yaml);
}

void GameTest::DefineScene(const std::string& name, std::string_view yaml) {
  Assets::EditIndex().scenes[name] = AddSource(name, ++definitions_, yaml);
}

Ref<Node> GameTest::Named(std::string_view name) {
  Node* node = FindAnywhere(Node::Root(), name);
  if (!node) throw std::runtime_error(fmt::format("there is no node \"{}\"", name));
  return node;
}

testing::AssertionResult GameTest::Logged(std::string_view text) {
  if (std::erase_if(complaints_, [text](const std::string& line) { return line.find(text) != std::string::npos; })) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "nothing was logged with \"" << text << "\"";
}

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
  if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not ({}, {}, {})", actual.x, actual.y, actual.z,
                                                    expected.x, expected.y, expected.z);
}

testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance) {
  return Near(Vec3(actual, 0), Vec3(expected, 0), tolerance);
}

}  // namespace tavi
