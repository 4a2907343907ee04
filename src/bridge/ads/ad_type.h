#pragma once

#include <string>

namespace tavi {

/// The numbers are those of the device side's id lists.
enum class AdType { AdTypeBannerAds = 2720, AdTypeInterstitialAds = 2722, AdTypeCrosspromoAds = 2725, AdTypeNone = -1 };

/// The id list of the video network, whose ads count as interstitials.
inline constexpr int kVideoNetworkIdList = 2724;

inline std::string NameOf(AdType type) {
  switch (type) {
    case AdType::AdTypeBannerAds:
      return "AdTypeBannerAds";
    case AdType::AdTypeInterstitialAds:
      return "AdTypeInterstitialAds";
    case AdType::AdTypeCrosspromoAds:
      return "AdTypeCrosspromoAds";
    case AdType::AdTypeNone:
      return "AdTypeNone";
  }
  return std::to_string(static_cast<int>(type));
}

}  // namespace tavi
