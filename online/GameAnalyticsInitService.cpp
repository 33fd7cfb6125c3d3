#include "online/GameAnalyticsInitService.h"

#include "core/services/ServicesContainer.h"
#include "data/auth/AuthSaveLoadService.h"
#include "online/platform/AdMediation.h"
#include "online/platform/AnalyticsSink.h"

#include <string>

namespace vexium {

void GameAnalyticsInitService::InitializeService() {
    if (initialized_) {
        return;
    }
    initialized_ = true;
    AnalyticsSink::Send(AnalyticsSink::kProductAnalytics, "listen_ad_impressions");
    Initialize();
}

void GameAnalyticsInitService::ListenToAdImpressions(AdMediation& mediation) {
    mediation.SubscribeImpressionRevenue(
        AnalyticsSink::kProductAnalytics, [](const AdMediation::AdInfo& info) {
            AnalyticsSink::Send(AnalyticsSink::kProductAnalytics, "ad_impression_revenue",
                                {{"ad_network", info.adNetwork},
                                 {"ad_unit", info.adUnit},
                                 {"revenue", info.RevenueText("0")}});
        });
}

void GameAnalyticsInitService::Initialize() const {
    const AuthSaveLoadService* const auth = ServicesContainer::GetService<AuthSaveLoadService>();
    const std::string userId = auth != nullptr ? auth->GetUserId() : std::string();
    AnalyticsSink::Send(AnalyticsSink::kProductAnalytics, "initialize", {{"custom_id", userId}});
}

} // namespace vexium
