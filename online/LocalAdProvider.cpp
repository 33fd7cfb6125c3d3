#include "online/LocalAdProvider.h"

#include "engine/platform/Log.h"
#include "flow/playback/AudioManager.h"
#include "flow/playback/TimeController.h"
#include "online/Advertisement.h"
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

} // namespace

LocalAdProvider::~LocalAdProvider() {
    if (engine::Component* const host = host_.Get()) {
        host->StopRoutine(playRoutine_);
    }
}

void LocalAdProvider::LoadRewardedAd(RewardedAdPlacements placement) {
    currentRewardedAdPlacement_ = placement;
    if (ending_ == Ending::NotReady || host_.Get() == nullptr) {
        engine::Log::Info("Local ads: no ad ready, load ad");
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
