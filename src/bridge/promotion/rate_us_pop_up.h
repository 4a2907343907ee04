#pragma once

#include "frame/popups/base_pop_up.h"

namespace tavi {

/// Asks for a rating in the store. The map opens it after every third level, until the player has gone on to rate.
class RateUsPopUp final : public BasePopUp {
 public:
  /// Opens the store's page, and leaves the popup open.
  void OnClickRateUs();
  /// Closes, and then asks once more; the count of levels is left to that answer.
  void OnClickWhy();
  /// Starts the count of levels again.
  void Close() override;

 protected:
  /// Reads its question out, for a child who cannot read it.
  void OnShow() override;
};

}  // namespace tavi
