/*
 * Sends the two onlookers their animations; PlayMagicLoop runs the MiniGame version first, so a
 * popup's single call gives both its effect and the gestures.
 */
#include "level4/deep_game.h"

#include "engine/scene/describe.h"

namespace tavi::Level4 {

TAVI_COMPONENT(DeepGame, MiniGame) { TAVI_FIELDS(animWenna, animTavi); }

void DeepGame::PlayMagicLoop() {
  MiniGame::PlayMagicLoop();
  React(animWenna, "pleased");
  React(animTavi, "clap");
}

void DeepGame::Explain(std::vector<std::string> lines) {
  React(animWenna, "talk");
  Say(std::move(lines));
}

void DeepGame::Rejoice() {
  React(animWenna, "cheer");
  React(animTavi, "cheer");
}

}  // namespace tavi::Level4
