#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace tavi {

class Engine;

/// A fresh world for each test. A warning or error that the test does not take with Logged() fails it.
/// The fixture is an Object, so `this` can own a callback.
class GameTest : public testing::Test, public Object {
 protected:
  GameTest();
  ~GameTest() override;

  void Step(int steps = 1);
  void RunFor(float seconds);
  /// Steps until the condition holds; false if it has not after `limit` seconds.
  bool RunUntil(const std::function<bool()>& condition, float limit = 30);

  /// Makes a node from YAML in the form of a template.
  Ref<Node> Make(std::string_view yaml, Ref<Node> parent = {});
  void DefineTemplate(const std::string& name, std::string_view yaml);
  void DefineScene(const std::string& name, std::string_view yaml);

  /// The first node of that name, active or not. Throws when there is none.
  static Ref<Node> Named(std::string_view name);
  template <class T>
  static Ref<T> On(std::string_view name) {
    return Named(name)->Get<T>();
  }

  /// Takes the warnings and errors that contain `text`, and tells whether there was one.
  testing::AssertionResult Logged(std::string_view text);

 private:
  std::vector<std::string> complaints_;
  Log::Sink formerSink_;
  std::unique_ptr<Engine> engine_;
  int definitions_ = 0;
};

/// For EXPECT_TRUE: positions, scales and angles that agree to a thousandth.
testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);
testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance = 1e-3f);

}  // namespace tavi
