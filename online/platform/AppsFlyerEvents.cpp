/*
 * Reports attribution events through AnalyticsSink and writes the attribution callbacks' text to
 * the engine log. Start sends the login and then the currency, while the rewarded-ad event is
 * static and can be sent without an instance.
 */
#include "online/platform/AppsFlyerEvents.h"

#include "engine/platform/Log.h"
#include "online/platform/AnalyticsSink.h"

#include <string>

namespace vexium {

void AppsFlyerEvents::EventRewardedAdWatched() {
    AnalyticsSink::Send(AnalyticsSink::kAttribution, "rewarded_video");
}

namespace {

void AttributionLog(std::string_view callback, std::string_view text) {
    engine::Log::Info("Attribution: " + std::string(callback) + ": " + std::string(text));
}

} // namespace

void AppsFlyerEvents::onConversionDataSuccess(std::string_view conversionData) {
    AttributionLog("onConversionDataSuccess", conversionData);
}

void AppsFlyerEvents::onConversionDataFail(std::string_view error) {
    AttributionLog("onConversionDataFail", error);
}

void AppsFlyerEvents::onAppOpenAttribution(std::string_view attributionData) {
    AttributionLog("onAppOpenAttribution", attributionData);
}

void AppsFlyerEvents::onAppOpenAttributionFailure(std::string_view error) {
    AttributionLog("onAppOpenAttributionFailure", error);
}

void AppsFlyerEvents::Start() {
    // A duplicate component stays silent, so the login is not reported a second time.
    if (I() != this) {
        return;
    }
    AnalyticsSink::Send(AnalyticsSink::kAttribution, "af_login");
    // The currency travels as an ordinary event with one parameter, not as a setting held here.
    AnalyticsSink::Send(AnalyticsSink::kAttribution, "currency_code", {{"code", "USD"}});
}

} // namespace vexium
