#pragma once

#include <string>

namespace vexium {

// How a rewarded ad ended, as the ad outcome event names it.
enum class AdStatus {
    Failed = 0,
    Skipped = 1,
    Finished = 2,
};

// One rewarded ad outcome for the analytics.
struct AdParams {
    AdStatus adStatus = AdStatus::Failed;
    std::string placementId;
    std::string placementName;
};

} // namespace vexium
