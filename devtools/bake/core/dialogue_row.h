#pragma once

#include <string>

namespace tavi::bake {

/// What a story clip needs to know of the dialogue row that plays it.
struct DialogueRow {
  std::string animation;
  float delay = 0;
  float voiceSeconds = 0;  ///< 0 when nobody speaks.
};

}  // namespace tavi::bake
