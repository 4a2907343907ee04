/*
 * Builds a small rig in memory and enters it in the asset index with the sprite its displays
 * share, so tests can pose a known body without art files.
 */
#include "support/test_rig.h"

#include "engine/assets/assets.h"
#include "engine/assets/rig_data.h"

namespace tavi {

void DefineTestRig() {
  using enum RigData::Channel;
  // Parents and tracks name a part by its place in the list, so reordering the parts breaks both:
  // 1 is the arm, 2 the hand.
  RigData rig;
  rig.parts = {
      {.name = "body", .displays = {{"plain", "test#square"}}},
      {.name = "arm", .position = {100, 0}},
      {.name = "hand", .parent = 1, .displays = {{"open", "test#square"}, {"fist", "test#square"}}},
      {.name = "ring", .parent = 1, .displays = {{"gold", "test#square"}}},
  };
  // Keys are pairs of time and value.
  rig.clips = {
      {.name = "reach", .length = 1, .tracks = {{1, X, "", {{0, 100}, {1, 200}}}}, .events = {{0.5f, "tap$left$ding"}}},
      {.name = "sway", .length = 0.5f, .loop = true, .tracks = {{1, X, "", {{0, 0}}}}},
      {.name = "grab", .length = 1, .tracks = {{2, Display, "", {{0, 1}}}, {0, Order, "", {{0, 2}, {0.5f, 0}}}}},
  };
  Assets::AddFile("test_doll.rig", rig.Encode());

  Manifest& index = Assets::EditIndex();
  index.rigs["test#doll"] = {.file = "test_doll.rig", .bounds = {-50, -25, 200, 50}};
  index.images["test_page"] = {.file = "test_page.png", .size = {200, 100}};
  index.sprites["test#square"] = {.image = "test_page", .rect = {0, 0, 100, 50}};
}

}  // namespace tavi
