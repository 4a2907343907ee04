#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/loader.h"
#include "engine/scene/record.h"

namespace tavi {

/// Offers the mini-games that none of a level's steps opens. Its button shows only while the first bar is in and
/// waiting for the child, and there is a game to offer.
class ToyBox final : public Component {
 public:
  struct Game {
    TemplateName popup;
    SpritePtr icon;
    /// It is offered while the number of finished steps is in this range, both ends included.
    int fromStep = 0;
    int toStep = 4;

    TAVI_RECORD(popup, icon, fromStep, toStep)
  };

  void Open();
  void Shut();

  /// The tray has room for four at a time.
  std::vector<Game> games;
  Ref<Node> button;
  Ref<Node> tray;  ///< Covers the screen.
  Ref<Node> box;
  Ref<Node> row;  ///< The entries are centred on it.

 private:
  void LateTick() override;

  std::vector<Game> OnOffer() const;
  void AddEntry(const Game& game, float x);
  void Play(const Game& game);
};

}  // namespace tavi
