#pragma once

#include <string>

#include "engine/scene/record.h"
#include "frame/resources/sprite_loader.h"

namespace tavi {

/// A group of second-bar icons that is filled from a preloaded drawing. Its template decides how many it can hold.
class DyIcons final : public Component {
 public:
  enum class Direction { Horizontal, Vertical };

  struct DyIconsConfig {
    std::string iconListName;  ///< The group's name and five more characters: "ClothesIcons".
    /// Icon n, counted from 1, is the sprite "<atlasName>/<spriteNamePrefix><n>".
    std::string atlasName, spriteNamePrefix;
    Direction dir = Direction::Vertical;
    std::string displayIconName = "Icon";
    bool useGrayCheckMark = false;  ///< The chosen icon turns grey, in place of the usual frame.

    TAVI_RECORD(iconListName, atlasName, spriteNamePrefix, dir, displayIconName, useGrayCheckMark)
  };

  /// Makes the group out of sight under `parent`, or else under the canvas.
  static Ref<DyIcons> CreateIcons(const DyIconsConfig& config, const SpriteMap& cachedSprites, Ref<Node> parent);
  /// Gives each slot the sprite of its number and that sprite's name, destroys those that get none, and fits the group
  /// to the rest.
  void LoadIcons(const SpriteMap& cachedSprites);

  DyIconsConfig config;

 private:
  void Dress(const Node& slot, const SpritePtr& sprite) const;
  void FitToIcons();
};

/// Marks a group of icons that was laid out by hand. It does nothing in the game.
class CreatSecondIcons final : public Component {
 public:
  void Init() {}
  void SecondIconsSet() {}
};

}  // namespace tavi
