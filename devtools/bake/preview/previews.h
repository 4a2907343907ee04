#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/studio.h"

/// Pictures for authors, each returned as a PNG. They read only the sources that they need.
namespace tavi::bake {

/// A drawing as the child first sees it.
std::string PreviewPicture(Studio& studio, const std::string& drawing, bool withHidden, float zoom);

/// Every sprite of a drawing with its name, its rectangle and its pivot.
std::string PreviewSheet(Studio& studio, const std::string& drawing);

struct FilmOptions {
  std::vector<std::string> clips;  ///< All of them when empty.
  int frames = 8;
  std::optional<float> until;  ///< In place of each clip's length; beyond it comes the tail.
  std::optional<float> at;     ///< One frame of each clip, at full size.
  float zoom = 1;
};

/// Frames of a rig's clips, from the same keys that the game plays.
std::string PreviewFilm(Studio& studio, const std::string& rig, const FilmOptions& options);

}  // namespace tavi::bake
