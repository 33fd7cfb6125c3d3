#include "online/Advertisement.h"

#include "core/events/PubSubService.h"
#include "core/services/GameInstance.h"
#include "data/hub/DataController.h"
#include "engine/platform/Log.h"
#include "flow/playback/AudioManager.h"
#include "flow/playback/TimeController.h"
#include "online/GameplayRefreshCardsAdsEvent.h"
#include "online/LocalAdProvider.h"
#include "online/platform/NetworkConnectionHelper.h"

#include <algorithm>
#include <string>
#include <utility>

namespace vexium {

namespace {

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

void Advertisement::Start() {
    if (I() != this) {
        return;
    }
    if (!provider_) {
        provider_ = std::make_unique<LocalAdProvider>(*this);
    }
    ChangeStaticScreenState(false);
}

void Advertisement::ShowRewardedAd(RewardedAdPlacements placement) {
    if (!NetworkConnectionHelper::HasInternetConnection()) {
        ShowToast(NoInternetText);
        return;
    }
    Advertisement* const ads = I();
    if (ads == nullptr || !ads->provider_) {
        engine::Log::Warning("Advertisement: there is no ad provider; the ad is answered as not watched");
        HandleContinueGame(placement, false);
        return;
    }
    ChangeStaticScreenState(true);
    ads->provider_->LoadRewardedAd(placement);
}

void Advertisement::HandleContinueGame(RewardedAdPlacements placement, bool isRewarded) {
    ChangeStaticScreenState(false);
    if (isRewarded) {
        if (DataController* const hub = DataController::I()) {
            hub->IncreaseTotalRewardedVideosWatched();
            hub->SaveAdWatched(placement);
        }
    }
    // Time and music are put back before the callback: the double-coins callback ends the run, and
    // the menu it opens starts its own music.
    switch (placement) {
    case RewardedAdPlacements::KRvRevive:
        // Forced only for a revive: declined, the result plaque keeps the run stopped.
        NormalizeTimeScale(isRewarded);
        PlayGameplayMusic();
        Answer(placement, isRewarded);
        return;
    case RewardedAdPlacements::KRvDoubleReward:
        PlayGameplayMusic();
        Answer(placement, isRewarded);
        return;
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
        // The menu screens of these placements take their reward when they join the game.
        NormalizeTimeScale(true);
        PlayMenuMusic();
        return;
    }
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
    if (const ToastDisplay& toast = CurrentAnswers().toast) {
        toast(text);
    }
}

void Advertisement::SetPlacementAnswer(RewardedAdPlacements placement, PlacementAnswer answer) {
    CurrentAnswers().placements[placement] = std::move(answer);
}

void Advertisement::SetToastDisplay(ToastDisplay display) {
    CurrentAnswers().toast = std::move(display);
}

Advertisement::Answers& Advertisement::CurrentAnswers() {
    return GameInstance::Current().Part<Answers>();
}

void Advertisement::Answer(RewardedAdPlacements placement, bool isRewarded) {
    const std::map<RewardedAdPlacements, PlacementAnswer>& placements = CurrentAnswers().placements;
    if (const auto found = placements.find(placement); found != placements.end() && found->second) {
        // A copy: the answer may hand over new answers while it runs.
        const PlacementAnswer answer = found->second;
        answer(isRewarded);
    }
}

} // namespace vexium
