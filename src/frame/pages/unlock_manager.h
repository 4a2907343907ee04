#pragma once

#include <string>

namespace tavi {

/// The child's progress, in the settings store. Every write is saved at once.
class UnlockManager {
 public:
  static UnlockManager& instance();

  /// The level chosen last on the map, as it was stored.
  int currentLv = 1;
  /// Follows the text of a shared picture.
  std::string downloadLink;

  /// Reads `currentLv`.
  void Init();
  void SaveCurrentlv() const;

  /// The highest open map node, as it was stored.
  int GetUnlockMapLevel() const;
  /// Never lowers it.
  void SetMapLevel(int value) const;
  void ResetMapLevel();

  bool GetRateused() const;
  void SaveRateused() const;

  /// Levels finished since the rate-us prompt last closed.
  int GetLvCompleteCount() const;
  /// Counts one more.
  void SaveLvCompleteCount() const;
  void ResetLvCompleteCount() const;
};

}  // namespace tavi
