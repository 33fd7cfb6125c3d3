#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "online/IAdProvider.h"
#include "online/platform/AdMediation.h"

#include <optional>
#include <string_view>
#include <utility>

namespace engine {
class PreferenceStore;
}

namespace vexium {

// The ad provider of this build: no ad network is linked, so an ad "video" is a short wait in real
// time, under the connecting overlay, that ends the way it is set to end. It plays the network's
// part in full: the ad opens (time stops and the music goes quiet), plays, and then grants its reward
// and closes, closes early, fails to show, or never answers; or no ad is ready at all. Tests choose
// the ending; a player's ads are watched to the end.
class LocalAdProvider : public IAdProvider {
public:
    enum class Ending {
        // Played to the end: rewarded, then closed.
        Rewarded,
        // Closed before the end: not rewarded.
        ClosedEarly,
        // Opened nothing: the show failed.
        ShowFailed,
        // No ad was ready: answered at once, not rewarded.
        NotReady,
        // Opened and never heard of again.
        NoAnswer,
    };

    static constexpr double DefaultPlaySeconds = 2.0;

    // The ad plays on `host`'s routines: an ad under way ends without an answer if the host goes.
    explicit LocalAdProvider(engine::Component& host) : host_(&host) {}
    // An ad still playing stops without an answer.
    ~LocalAdProvider() override;

    void LoadRewardedAd(RewardedAdPlacements placement) override;
    void LoadInterstitialAd() override;
    // Nothing records revenue: always 0.
    double GetLifetimeRevenue() const override { return 0.0; }

    // The preference key of the player's do-not-sell choice (1: do not sell).
    static constexpr std::string_view ConsentKey = "consentKey";

    // Starts the mediation service: consent, the subscriptions, the service with the application key
    // and the rewarded video unit, then the do-not-sell flag from the preferences. Once it reports
    // that it is ready, a rewarded video and an interstitial are loaded.
    void StartUp(std::string_view appKey, const engine::PreferenceStore& preferences);
    // The application's pause and resume, passed on to the service.
    void OnApplicationPause(bool paused) { mediation_.OnApplicationPause(paused); }
    const AdMediation& Mediation() const { return mediation_; }

    // What the service tells of the next ads: with it, an ad that opens reports an impression, and a
    // reward carries it; without it (the default), neither does.
    void SetAdInfo(std::optional<AdMediation::AdInfo> info) { adInfo_ = std::move(info); }

    Ending GetEnding() const { return ending_; }
    // The ending of the rewarded ads from now on.
    void SetEnding(Ending ending) { ending_ = ending; }
    // Whether an interstitial is ready; a shown one plays to its end and closes.
    void SetInterstitialReady(bool ready) { interstitialReady_ = ready; }
    // Seconds of real time from the request to the answer.
    double PlaySeconds() const { return playSeconds_; }
    void SetPlaySeconds(double seconds) { playSeconds_ = seconds > 0.0 ? seconds : 0.0; }
    // An ad has been shown and has not answered yet.
    bool IsPlaying() const;

private:
    engine::Routine PlayRewarded(Ending ending);
    engine::Routine PlayInterstitial();
    void Play(engine::Routine ad);
    void RewardedOpened();
    void RewardedClosed();

    void ImpressionDataReady(const AdMediation::AdInfo& info) const;

    engine::Ref<engine::Component> host_;
    AdMediation mediation_;
    std::optional<AdMediation::AdInfo> adInfo_;
    engine::RoutineHandle playRoutine_;
    Ending ending_ = Ending::Rewarded;
    bool interstitialReady_ = true;
    double playSeconds_ = DefaultPlaySeconds;
    // The placement whose ad is being shown; a second request replaces it.
    RewardedAdPlacements currentRewardedAdPlacement_ = RewardedAdPlacements::KRvLabBox;
    bool isUserRewarded_ = false;
};

} // namespace vexium
