#include "online/platform/AppsFlyerEvents.h"

#include "online/platform/AnalyticsSink.h"

namespace vexium {

void AppsFlyerEvents::EventRewardedAdWatched() {
    AnalyticsSink::Send(AnalyticsSink::kAttribution, "rewarded_video");
}

void AppsFlyerEvents::Start() {
    if (I() != this) {
        return;
    }
    AnalyticsSink::Send(AnalyticsSink::kAttribution, "af_login");
    AnalyticsSink::Send(AnalyticsSink::kAttribution, "currency_code", {{"code", "USD"}});
}

} // namespace vexium
