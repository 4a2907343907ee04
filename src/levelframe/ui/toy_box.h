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
    /// In place of a popup: a scene object that the entry switches on, with the first bar out and the hand away. The
    /// game lasts while the object is active, and the level brings the bar back when it ends.
    Ref<Node> object;
    SpritePtr icon;
    /// It is offered while the number of finished steps is in this range, both ends included.
    int fromStep = 0;
    int toStep = 4;

    TAVI_RECORD(popup, object, icon, fromStep, toStep)
  };

  void Open();
  void Shut();
  /// Offers the game of that object no more, as one that is won for good.
  void Withdraw(Ref<Node> object);

  /// The tray has room for two rows of four, and is as wide and as deep as its entries need.
  std::vector<Game> games;
  Ref<Node> button;
  Ref<Node> tray;  ///< Covers the screen.
  Ref<Node> box;
  Ref<Node> body, lid, front;  ///< Of the box: `body` stretches, and the others stand above and below it.
  Ref<Node> row;               ///< The entries are centred on it.
  Ref<Node> shutButton;

 private:
  void LateTick() override;

  std::vector<Game> OnOffer() const;
  bool IsPlaying() const;
  void FitTo(int count);
  void AddEntry(const Game& game, Vec2 place);
  void Play(const Game& game);
};

}  // namespace tavi
