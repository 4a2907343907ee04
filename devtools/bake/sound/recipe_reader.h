#pragma once

#include <string>
#include <vector>

#include "bake/core/source.h"
#include "bake/sound/recipe.h"

namespace tavi::bake {

struct Effect {
  std::string name;
  Location where;
  Recipe recipe;            ///< With each `like` filled in.
  std::string fingerprint;  ///< Changes with the recipe, and with those it borrows from.
};

/// Throws SourceError.
std::vector<Effect> ReadEffects(const Content& content);

}  // namespace tavi::bake
