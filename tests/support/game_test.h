#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "playtest/gestures.h"
#include "support/snapshot.h"

namespace tavi {

class Engine;
class HeadlessPlatform;

/// A fresh world for each test, on the headless platform, with the baked assets and an empty data folder.
/// A warning or error that the test does not take with Logged() fails it.
/// The fixture is an Object, so `this` can own a callback.
class GameTest : public testing::Test, public Object, public Gestures {
 protected:
  GameTest();
  ~GameTest() override;

  /// The screen as it is now. Nothing is drawn in a test that asks for no picture.
  static Snapshot Screenshot();

  /// The names of the sounds started so far, oldest first. Clear it to start afresh.
  std::vector<std::string>& SoundsPlayed();
  HeadlessPlatform& Host() { return *platform_; }
  /// Ends the world and starts an empty one on the same data folder, as a second run of the game would.
  void Restart();
  /// Starts as the game does, with the desktop's device side and the services. Without this there is no device side.
  /// It opens the assets anew, so define what the test needs afterwards.
  void StartIn(const std::string& scene, bool demoAds = false);

  /// Makes a node from YAML in the form of a template.
  Ref<Node> Make(std::string_view yaml, Ref<Node> parent = {});
  void DefineTemplate(const std::string& name, std::string_view yaml);
  void DefineScene(const std::string& name, std::string_view yaml);
  void DefineSound(const std::string& name, float seconds);
  /// A sprite and a texture of that name, drawn at the centre of the screen.
  void DefineSprite(const std::string& name, Pixels pixels);
  void DefineText(const std::string& name, std::string_view text);

  /// The first node of that name, active or not. Throws when there is none.
  static Ref<Node> Named(std::string_view name);
  template <class T>
  static Ref<T> On(std::string_view name) {
    return Named(name)->Get<T>();
  }

  /// Takes the warnings and errors that contain `text`, and tells whether there was one.
  testing::AssertionResult Logged(std::string_view text);

 private:
  void StepEngine() override;

  std::vector<std::string> complaints_;
  Log::Sink formerSink_;
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<Engine> engine_;
  int definitions_ = 0;
};

/// For EXPECT_TRUE: positions, scales and angles that agree to a thousandth.
testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);
testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance = 1e-3f);

}  // namespace tavi
