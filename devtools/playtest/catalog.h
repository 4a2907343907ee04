#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace tavi::playtest {

inline constexpr int kClosingLevel = 6;

/// A scene or a popup that can be played by itself.
struct Entry {
  /// An object is a scene object that a level's toy box shows in place of a popup. It is spelled as a popup is.
  enum class Kind { Scene, Popup, Object };

  Kind kind = Kind::Scene;
  std::string name;
  int level = 0;  ///< The level that it is, or whose folder it is in; otherwise 0.
};

std::string SceneOfLevel(int level);

/// Everything that the baked assets offer. It needs a running engine.
std::vector<Entry> ReadCatalog();
/// Opens a popup of the catalog over the present page, as the game would. What a caller would supply is made up.
Ref<Node> OpenPopup(const std::string& name);

}  // namespace tavi::playtest
