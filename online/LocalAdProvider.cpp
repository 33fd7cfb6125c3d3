#include "online/LocalAdProvider.h"

#include "engine/platform/Log.h"
#include "flow/playback/AudioManager.h"
#include "flow/playback/TimeController.h"
#include "online/Advertisement.h"

namespace vexium {

LocalAdProvider::~LocalAdProvider() {
    if (engine::Component* const host = host_.Get()) {
        host->StopRoutine(playRoutine_);
    }
}

void LocalAdProvider::LoadRewardedAd(RewardedAdPlacements placement) {
    currentRewardedAdPlacement_ = placement;
    engine::Component* const host = host_.Get();
    if (ending_ == Ending::NotReady || host == nullptr) {
        engine::Log::Info("Local ads: no ad ready");
        Advertisement::ShowToast(Advertisement::AdNotReadyText);
        Advertisement::HandleContinueGame(placement, false);
        return;
    }
    engine::Log::Info("Local ads: display ad");
    host->StopRoutine(playRoutine_);
    playRoutine_ = host->StartRoutine(Play(placement, ending_));
}

bool LocalAdProvider::IsPlaying() const {
    const engine::Component* const host = host_.Get();
    return host != nullptr && host->IsRoutineRunning(playRoutine_);
}

engine::Routine LocalAdProvider::Play(RewardedAdPlacements placement, Ending ending) {
    if (ending != Ending::ShowFailed) {
        Opened();
    }
    co_await engine::WaitForSecondsRealtime(playSeconds_);
    switch (ending) {
    case Ending::Rewarded:
        isUserRewarded_ = true;
        Advertisement::ChangeStaticScreenState(false);
        Closed(currentRewardedAdPlacement_);
        break;
    case Ending::ClosedEarly:
        Closed(currentRewardedAdPlacement_);
        break;
    case Ending::ShowFailed:
    case Ending::NotReady:
        engine::Log::Info("Local ads: the ad failed to show");
        Advertisement::ShowToast(Advertisement::SomethingWentWrongText);
        Advertisement::HandleContinueGame(placement, false);
        break;
    }
}

void LocalAdProvider::Opened() {
    isUserRewarded_ = false;
    // A network's video covers the screen while it plays; here the connecting overlay stays up and
    // covers it instead, until the answer.
    if (AudioManager* const audio = AudioManager::I()) {
        audio->StopGameplayMusic();
        audio->StopMenuMusic();
    }
    if (TimeController* const time = TimeController::I()) {
        time->StopTimeScale(false);
    }
}

void LocalAdProvider::Closed(RewardedAdPlacements placement) {
    const bool rewarded = isUserRewarded_;
    Advertisement::HandleContinueGame(placement, rewarded);
    if (!rewarded) {
        Advertisement::ShowToast(Advertisement::SomethingWentWrongText);
    }
}

} // namespace vexium
