#pragma once

#include "engine/core/callback.h"
#include "engine/scene/node.h"

namespace tavi {

/// Covers the screen round an interstitial, so that no tap meant for the game lands on the ad. It outlives scene loads.
class AdsLoadingLayer final : public Component {
 public:
  enum class AdsLoadingStudio { Default, Lumaro };

  /// Puts up a layer, calls back after `dt` seconds and takes a layer down 2.5 s after that.
  static void ShowAdsBlock(Callback<> call, float dt, AdsLoadingStudio sto);
  /// Takes down the newest layer.
  static void Remove(float delay);

 private:
  static Routine DelayCallBack(float dt, Callback<> call);
  void Created() override;
};

}  // namespace tavi
