#pragma once

#include "online/platform/RewardedAdPlacements.h"

namespace vexium {

// What plays the ads. The ad facade hands every request to it; the provider answers later, through
// the facade's outcome dispatch, once the ad has closed or failed.
class IAdProvider {
public:
    IAdProvider() = default;
    IAdProvider(const IAdProvider&) = delete;
    IAdProvider& operator=(const IAdProvider&) = delete;
    virtual ~IAdProvider() = default;

    // Shows a rewarded ad for the placement, or reports that none is ready.
    virtual void LoadRewardedAd(RewardedAdPlacements placement) = 0;
    // Shows an interstitial ad, or reports that none is ready.
    virtual void LoadInterstitialAd() = 0;
    // The ad revenue earned so far.
    virtual double GetLifetimeRevenue() const = 0;
};

} // namespace vexium
