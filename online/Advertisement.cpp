/*
 * Takes one ad at a time from request to outcome. The Show methods check whether an ad may start,
 * Follow records it with its deadline, and the provider loads it. The outcome comes from the
 * provider through the HandleContinueGame methods, where TakeAnswer checks that it fits, or from
 * Update, which calls GiveUp once the deadline passes; both ways end in ContinueRewarded or
 * ContinueInterstitial. The bookkeeping lives in the State of the current GameInstance, which
 * static methods reach without a component, while the provider and the overlay belong to the
 * component.
 */
#include "online/Advertisement.h"

#include "core/events/PubSubService.h"
#include "core/services/GameInstance.h"
#include "data/hub/DataController.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "flow/playback/AudioManager.h"
#include "flow/playback/TimeController.h"
#include "online/GameplayRefreshCardsAdsEvent.h"
#include "online/LocalAdProvider.h"
#include "online/platform/AnalyticsTimerService.h"
#include "online/platform/AppsFlyerEvents.h"
#include "online/platform/KCustomAnalytics.h"
#include "online/platform/NetworkConnectionHelper.h"
#include "online/platform/OnlineServiceKeys.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

namespace vexium {

namespace {

// This helper and the two below do nothing when their controller is absent, so an outcome can be
// handled in a scene without audio or time control.
void PlayGameplayMusic() {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->PlayGameplayMusic();
    }
}

void PlayMenuMusic() {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->PlayMenuMusic();
    }
}

void NormalizeTimeScale(bool forceMode) {
    if (TimeController* const time = TimeController::I()) {
        time->NormalizeTimeScale(forceMode);
    }
}

} // namespace

Advertisement::State& Advertisement::Current() {
    return GameInstance::Current().Part<State>();
}

void Advertisement::Awake() {
    SingletonComponent::Awake();
    if (I() != this) {
        return;
    }
    State& state = Current();
    // Start-up counts as an ad outcome, so the first interstitial waits out the 60-second gap too.
    // A time already in the state is kept: a new component does not restart the wait.
    if (!state.lastInterstitialAdWatchedTime) {
        state.lastInterstitialAdWatchedTime = Now();
    }
}

void Advertisement::Start() {
    if (I() != this) {
        return;
    }
    if (!provider_) {
        auto local = std::make_unique<LocalAdProvider>(*this);
        const std::optional<OnlineServiceKeys> keys = OnlineServiceKeys::Load(GetWorld().Assets());
        local->StartUp(keys ? keys->adMediationAppKey : std::string(), GetWorld().Prefs());
        provider_ = std::move(local);
    }
    ChangeStaticScreenState(false);
}

void Advertisement::OnApplicationPause(bool paused) {
    // Only a LocalAdProvider is told of pauses; for another provider, or none, the cast gives null
    // and nothing happens.
    if (auto* const local = dynamic_cast<LocalAdProvider*>(provider_.get())) {
        local->OnApplicationPause(paused);
    }
}

void Advertisement::Update() {
    const State& state = Current();
    // Real time keeps the deadline running while the game's time scale is stopped. An ad followed
    // at 100 s is given up at the first update from 130 s on.
    if (state.underWay && GetWorld().Time().RealtimeSinceStartup() >= state.answerDeadline) {
        GiveUp();
    }
}

void Advertisement::ShowRewardedAd(RewardedAdPlacements placement) {
    if (!NetworkConnectionHelper::HasInternetConnection()) {
        ShowToast(NoInternetText);
        return;
    }
    Advertisement* const ads = I();
    if (ads == nullptr || !ads->provider_) {
        engine::Log::Warning("Advertisement: there is no ad provider; the ad is answered as not watched");
        // With no ad under way and none abandoned, TakeAnswer lets this answer through, so the
        // overlay, time and music are handled as for a provider's answer.
        HandleContinueGame(placement, false);
        return;
    }
    if (Current().underWay) {
        // The ad under way keeps its own answer.
        engine::Log::Info("Advertisement: another ad is under way; " + std::string(PlacementName(placement)) +
                          " is answered as not watched");
        // Only the callback is called, not ContinueRewarded, which would hide the overlay and
        // change the music under the ad still under way. Placements that hear nothing but rewards
        // get no call.
        if (HearsEveryOutcome(placement)) {
            Answer(placement, false);
        }
        return;
    }
    // The ad is recorded and the overlay shown before the load, so that even an answer given from
    // inside the load call finds its ad under way and leaves the overlay hidden.
    ads->Follow(AdKind::Rewarded, placement);
    ChangeStaticScreenState(true);
    ads->provider_->LoadRewardedAd(placement);
}

void Advertisement::HandleContinueGame(RewardedAdPlacements placement, bool isRewarded) {
    if (!TakeAnswer(AdKind::Rewarded)) {
        return;
    }
    ContinueRewarded(placement, isRewarded);
}

void Advertisement::ShowInterstitialAd() {
    if (!AnalyticsTimerService::HasPlentyOfTimePassed(kInterstitialMinPlayMinutes)) {
        return;
    }
    Advertisement* const ads = I();
    if (ads == nullptr || !ads->provider_) {
        return;
    }
    State& state = Current();
    const engine::DateTime now = ads->Now();
    // With no earlier time the gap is counted from now, which makes it 0 seconds, so this call
    // shows no ad.
    if (!state.lastInterstitialAdWatchedTime) {
        state.lastInterstitialAdWatchedTime = now;
    }
    if (engine::TotalSeconds(now - *state.lastInterstitialAdWatchedTime) < kInterstitialGapSeconds ||
        !NetworkConnectionHelper::HasInternetConnection() || state.underWay) {
        return;
    }
    // The gap starts here and again at the outcome, through MarkAdOutcome: an ad requested at 0 s
    // that ends at 25 s lets the next one start from 85 s.
    state.lastInterstitialAdWatchedTime = now;
    // An interstitial has no placement of its own, so the stored one is passed back unchanged;
    // GiveUp does not read it for this kind.
    ads->Follow(AdKind::Interstitial, state.placement);
    ChangeStaticScreenState(true);
    ads->provider_->LoadInterstitialAd();
}

void Advertisement::HandleContinueGameInterstitial() {
    if (!TakeAnswer(AdKind::Interstitial)) {
        return;
    }
    ContinueInterstitial();
}

void Advertisement::ChangeStaticScreenState(bool active) {
    const Advertisement* const ads = I();
    if (ads == nullptr) {
        return;
    }
    if (engine::GameObject* const screen = ads->connectionScreen_.Get()) {
        screen->SetActive(active);
    }
}

double Advertisement::GetLifetimeRevenue() {
    const Advertisement* const ads = I();
    return ads != nullptr && ads->provider_ ? std::max(ads->provider_->GetLifetimeRevenue(), 0.0) : 0.0;
}

void Advertisement::ShowToast(std::string_view text) {
    if (const ToastDisplay& toast = Current().toast) {
        toast(text);
    }
}

std::string_view Advertisement::PlacementName(RewardedAdPlacements placement) {
    switch (placement) {
    case RewardedAdPlacements::KRvLabBox:
        return "KRvLabBox";
    case RewardedAdPlacements::KRvSecretBox:
        return "KRvSecretBox";
    case RewardedAdPlacements::KEnergyRefill:
        return "KEnergyRefill";
    case RewardedAdPlacements::KRvShopCoins:
        return "KRvShopCoins";
    case RewardedAdPlacements::KRvRevive:
        return "KRvRevive";
    case RewardedAdPlacements::KRvLuckyTrain:
        return "KRvLuckyTrain";
    case RewardedAdPlacements::KRvRefreshCards:
        return "KRvRefreshCards";
    case RewardedAdPlacements::KRvSkipDailyWeeklyTask:
        return "KRvSkipDailyWeeklyTask";
    case RewardedAdPlacements::KRvRerollGachaBox:
        return "KRvRerollGachaBox";
    case RewardedAdPlacements::KRvMonthlyLogin:
        return "KRvMonthlyLogin";
    case RewardedAdPlacements::KRvDailyShop:
        return "KRvDailyShop";
    case RewardedAdPlacements::KRvDoubleReward:
        return "KRvDoubleReward";
    }
    return "Unknown";
}

// A later callback for the same placement replaces the earlier one, and an empty one silences the
// placement, since Answer tests for it.
void Advertisement::SetPlacementAnswer(RewardedAdPlacements placement, PlacementAnswer answer) {
    Current().placements[placement] = std::move(answer);
}

void Advertisement::SetToastDisplay(ToastDisplay display) {
    Current().toast = std::move(display);
}

void Advertisement::Answer(RewardedAdPlacements placement, bool isRewarded) {
    const std::map<RewardedAdPlacements, PlacementAnswer>& placements = Current().placements;
    if (const auto found = placements.find(placement); found != placements.end() && found->second) {
        // A copy: the answer may hand over new answers while it runs.
        const PlacementAnswer answer = found->second;
        answer(isRewarded);
    }
}

bool Advertisement::HearsEveryOutcome(RewardedAdPlacements placement) {
    return placement == RewardedAdPlacements::KRvRevive ||
           placement == RewardedAdPlacements::KRvDoubleReward ||
           placement == RewardedAdPlacements::KRvRefreshCards;
}

// An answer of the kind under way ends that ad and passes; one of the other kind is dropped and
// the ad goes on. With nothing under way, an abandoned ad costs the next answer: it is dropped and
// the mark cleared, so the one after it passes. With neither, the answer passes, which
// ShowRewardedAd relies on when it has no provider.
bool Advertisement::TakeAnswer(AdKind kind) {
    State& state = Current();
    if (state.underWay) {
        if (*state.underWay != kind) {
            engine::Log::Info(
                "Advertisement: an answer for another kind of ad than the one under way is dropped");
            return false;
        }
        state.underWay.reset();
        return true;
    }
    if (state.abandoned) {
        state.abandoned = false;
        engine::Log::Info("Advertisement: an ad answered after it was given up; the answer is dropped");
        return false;
    }
    return true;
}

void Advertisement::Follow(AdKind kind, RewardedAdPlacements placement) {
    State& state = Current();
    state.underWay = kind;
    state.placement = placement;
    state.answerDeadline = GetWorld().Time().RealtimeSinceStartup() + kAnswerTimeoutSeconds;
    // The provider replaces an ad it has not answered with the new one.
    state.abandoned = false;
}

void Advertisement::GiveUp() {
    State& state = Current();
    const AdKind kind = *state.underWay;
    // Cleared before the outcome is handled, so a callback that asks for a new ad is not refused
    // because of this one.
    state.underWay.reset();
    state.abandoned = true;
    if (kind == AdKind::Interstitial) {
        engine::Log::Warning("Advertisement: the interstitial ad did not answer; it is given up");
        ContinueInterstitial();
        return;
    }
    // Copied before the callback runs: if that asks for a new ad, Follow overwrites
    // state.placement, and the analytics call at the end still needs this name.
    const RewardedAdPlacements placement = state.placement;
    const std::string name(PlacementName(placement));
    engine::Log::Warning("Advertisement: the " + name + " ad did not answer; it is given up as not watched");
    ShowToast(SomethingWentWrongText);
    ContinueRewarded(placement, false);
    KCustomAnalytics::Ad({AdStatus::Failed, name, name});
}

engine::DateTime Advertisement::Now() const {
    return GetWorld().Clock().Now();
}

// Both continuations call this, so a rewarded ad, even one not watched, also puts off the next
// interstitial by 60 seconds.
void Advertisement::MarkAdOutcome() {
    if (const Advertisement* const ads = I()) {
        Current().lastInterstitialAdWatchedTime = ads->Now();
    }
}

void Advertisement::ContinueRewarded(RewardedAdPlacements placement, bool isRewarded) {
    Advertisement::ChangeStaticScreenState(false);
    Advertisement::MarkAdOutcome();
    if (isRewarded) {
        if (DataController* const hub = DataController::I()) {
            hub->IncreaseTotalRewardedVideosWatched();
            hub->SaveAdWatched(placement);
        }
        AppsFlyerEvents::EventRewardedAdWatched();
    }
    engine::Log::Info("Advertisement: " + std::string(Advertisement::PlacementName(placement)) +
                      " answered " + (isRewarded ? "watched" : "not watched"));
    // Time and music are put back before the callback: the double-coins callback ends the run, and
    // the menu it opens starts its own music.
    switch (placement) {
    case RewardedAdPlacements::KRvRevive:
        // Forced only for a revive: declined, the result plaque keeps the run stopped.
        NormalizeTimeScale(isRewarded);
        PlayGameplayMusic();
        Advertisement::Answer(placement, isRewarded);
        return;
    // The time scale is not touched here; the callback finds it as it was.
    case RewardedAdPlacements::KRvDoubleReward:
        PlayGameplayMusic();
        Advertisement::Answer(placement, isRewarded);
        return;
    // This outcome travels as an event, rewarded or not, and the time scale is left alone.
    case RewardedAdPlacements::KRvRefreshCards:
        PubSubService::Publish(GameplayRefreshCardsAdsEvent(isRewarded));
        PlayGameplayMusic();
        return;
    case RewardedAdPlacements::KRvLuckyTrain:
        return;
    case RewardedAdPlacements::KRvLabBox:
    case RewardedAdPlacements::KRvSecretBox:
    case RewardedAdPlacements::KEnergyRefill:
    case RewardedAdPlacements::KRvShopCoins:
    case RewardedAdPlacements::KRvSkipDailyWeeklyTask:
    case RewardedAdPlacements::KRvRerollGachaBox:
    case RewardedAdPlacements::KRvMonthlyLogin:
    case RewardedAdPlacements::KRvDailyShop:
        NormalizeTimeScale(true);
        PlayMenuMusic();
        if (isRewarded) {
            Advertisement::Answer(placement, true);
        }
        return;
    }
}

void Advertisement::ContinueInterstitial() {
    Advertisement::ChangeStaticScreenState(false);
    if (DataController* const hub = DataController::I()) {
        // GiveUp ends here as well, so an interstitial that never answered is counted too.
        hub->IncreaseTotalInterstitialVideosWatched();
    }
    NormalizeTimeScale(true);
    PlayMenuMusic();
    Advertisement::MarkAdOutcome();
}

} // namespace vexium
