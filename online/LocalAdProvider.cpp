#include "online/LocalAdProvider.h"

#include "engine/persist/PreferenceStore.h"
#include "engine/platform/Log.h"
#include "flow/playback/AudioManager.h"
#include "flow/playback/TimeController.h"
#include "online/Advertisement.h"
#include "online/GameAnalyticsInitService.h"
#include "online/platform/AnalyticsSink.h"
#include "online/platform/KCustomAnalytics.h"

#include <string>
#include <utility>

namespace vexium {

namespace {

// A network's video covers the screen while it plays; here the connecting overlay stays up and covers
// it instead, until the answer.
void AdCoversTheGame() {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->StopGameplayMusic();
        audio->StopMenuMusic();
    }
    if (TimeController* const time = TimeController::I()) {
        time->StopTimeScale(false);
    }
}

void ReportAd(AdStatus status, RewardedAdPlacements placement) {
    const std::string name(Advertisement::PlacementName(placement));
    KCustomAnalytics::Ad({status, name, name});
}

constexpr std::string_view kAdPlatform = "ironSource";
constexpr std::string_view kRevenueCurrency = "USD";

// The ad revenue of a reward: the revenue goes last, as text.
void SendRewardRevenue(const AdMediation::AdInfo& info) {
    AnalyticsSink::Send(AnalyticsSink::kEvents, "ad_impression",
                        {{"ad_platform", std::string(kAdPlatform)},
                         {"ad_source", info.adNetwork},
                         {"ad_unit_name", info.instanceName},
                         {"ad_format", info.adUnit},
                         {"currency", std::string(kRevenueCurrency)},
                         {"value", info.RevenueText("")}});
}

} // namespace

void LocalAdProvider::StartUp(std::string_view appKey, const engine::PreferenceStore& preferences) {
    engine::Log::Info("Local ads: start");
    mediation_.SetConsent(true);
    mediation_.SubscribeInitializationCompleted([this] {
        engine::Log::Info("Local ads: initialized");
        mediation_.LoadRewardedVideo();
        mediation_.LoadInterstitial();
    });
    mediation_.SubscribeImpressionDataReady(
        [this](const AdMediation::AdInfo& info) { ImpressionDataReady(info); });
    GameAnalyticsInitService::ListenToAdImpressions(mediation_);
    mediation_.Init(appKey, {"rewarded video"});
    mediation_.SubscribeRewardedVideoEvents();
    mediation_.SubscribeInterstitialEvents();
    const bool doNotSell = preferences.HasKey(ConsentKey) && preferences.GetInt(ConsentKey) == 1;
    mediation_.SetMetaData("do_not_sell", doNotSell ? "true" : "false");
    // This service is ready as soon as it is started.
    mediation_.CompleteInitialization();
}

void LocalAdProvider::ImpressionDataReady(const AdMediation::AdInfo& info) const {
    AnalyticsSink::Send(AnalyticsSink::kEvents, "ad_impression",
                        {{"ad_platform", std::string(kAdPlatform)},
                         {"ad_source", info.adNetwork},
                         {"ad_unit_name", info.instanceName},
                         {"ad_format", info.adUnit},
                         {"value", info.RevenueText("0")},
                         {"currency", std::string(kRevenueCurrency)}});
}

LocalAdProvider::~LocalAdProvider() {
    if (engine::Component* const host = host_.Get()) {
        host->StopRoutine(playRoutine_);
    }
}

void LocalAdProvider::LoadRewardedAd(RewardedAdPlacements placement) {
    currentRewardedAdPlacement_ = placement;
    if (ending_ == Ending::NotReady || host_.Get() == nullptr) {
        engine::Log::Info("Local ads: no ad ready, load ad");
        mediation_.LoadRewardedVideo();
        Advertisement::ShowToast(Advertisement::AdNotReadyText);
        Advertisement::HandleContinueGame(placement, false);
        return;
    }
    engine::Log::Info("Local ads: display ad");
    Play(PlayRewarded(ending_));
}

void LocalAdProvider::LoadInterstitialAd() {
    if (!interstitialReady_ || host_.Get() == nullptr) {
        engine::Log::Info("Local ads: no interstitial ready, load one");
        mediation_.LoadInterstitial();
        Advertisement::HandleContinueGameInterstitial();
        return;
    }
    Play(PlayInterstitial());
}

bool LocalAdProvider::IsPlaying() const {
    const engine::Component* const host = host_.Get();
    return host != nullptr && host->IsRoutineRunning(playRoutine_);
}

void LocalAdProvider::Play(engine::Routine ad) {
    engine::Component& host = *host_.Get();
    host.StopRoutine(playRoutine_);
    playRoutine_ = host.StartRoutine(std::move(ad));
}

engine::Routine LocalAdProvider::PlayRewarded(Ending ending) {
    if (ending != Ending::ShowFailed) {
        RewardedOpened();
    }
    if (ending == Ending::NoAnswer) {
        co_await engine::WaitUntil([] { return false; });
    }
    co_await engine::WaitForSecondsRealtime(playSeconds_);
    switch (ending) {
    case Ending::Rewarded:
        engine::Log::Info("Local ads: rewarded");
        isUserRewarded_ = true;
        ReportAd(AdStatus::Finished, currentRewardedAdPlacement_);
        if (adInfo_) {
            SendRewardRevenue(*adInfo_);
        }
        RewardedClosed();
        break;
    case Ending::ClosedEarly:
        RewardedClosed();
        break;
    case Ending::ShowFailed:
    case Ending::NotReady:
    case Ending::NoAnswer:
        engine::Log::Info("Local ads: the ad failed to show");
        Advertisement::ShowToast(Advertisement::SomethingWentWrongText);
        Advertisement::HandleContinueGame(currentRewardedAdPlacement_, false);
        ReportAd(AdStatus::Failed, currentRewardedAdPlacement_);
        break;
    }
}

engine::Routine LocalAdProvider::PlayInterstitial() {
    engine::Log::Info("Local ads: interstitial opened");
    if (adInfo_) {
        mediation_.ReportImpression(*adInfo_);
    }
    KCustomAnalytics::AdInterstitial();
    AdCoversTheGame();
    co_await engine::WaitForSecondsRealtime(playSeconds_);
    engine::Log::Info("Local ads: interstitial closed");
    Advertisement::HandleContinueGameInterstitial();
}

void LocalAdProvider::RewardedOpened() {
    engine::Log::Info("Local ads: rewarded ad opened");
    isUserRewarded_ = false;
    AdCoversTheGame();
    if (adInfo_) {
        mediation_.ReportImpression(*adInfo_);
    }
}

void LocalAdProvider::RewardedClosed() {
    engine::Log::Info("Local ads: rewarded ad closed");
    const RewardedAdPlacements placement = currentRewardedAdPlacement_;
    const bool rewarded = isUserRewarded_;
    Advertisement::HandleContinueGame(placement, rewarded);
    if (!rewarded) {
        Advertisement::ShowToast(Advertisement::SomethingWentWrongText);
    }
    ReportAd(rewarded ? AdStatus::Finished : AdStatus::Skipped, placement);
}

} // namespace vexium
