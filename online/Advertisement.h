#pragma once

#include "core/services/SingletonComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/platform/DateTime.h"
#include "online/IAdProvider.h"
#include "online/platform/RewardedAdPlacements.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

namespace vexium {

// The rewarded and interstitial ads of every screen. A screen asks for the ad of its placement and
// never waits: the outcome comes back later through the placement's own callback, which the screen
// registers when it is built. While an ad is fetched and played a full-screen "connecting" overlay
// blocks input. The ads themselves are played by the provider; without one set in the scene this
// build's local provider plays them.
//
// Only one ad is followed at a time: a rewarded request while another ad is under way is answered at
// once as not rewarded, leaving the ad under way its own answer. An ad that has not answered within
// kAnswerTimeoutSeconds of real time is given up: not rewarded, with time and music put back, and an
// answer that still comes later is dropped.
class Advertisement : public SingletonComponent<Advertisement> {
public:
    static constexpr std::string_view NoInternetText = "No internet connection!<br>Please try again later.";
    static constexpr std::string_view SomethingWentWrongText =
        "Something went wrong!<br>Please try again later.";
    static constexpr std::string_view AdNotReadyText = "Ad not ready!\nPlease try again later.";

    static constexpr double kAnswerTimeoutSeconds = 30.0;
    // An interstitial needs this much lifetime play, and this long since the last ad outcome.
    static constexpr int kInterstitialMinPlayMinutes = 10;
    static constexpr double kInterstitialGapSeconds = 60.0;

    // Without an internet connection: the no-internet toast and nothing else (no callback follows).
    // Otherwise the connecting overlay, and the provider's ad for the placement. Without an ad
    // facade in the scene the placement is answered at once as not rewarded, so no screen waits for
    // an ad that cannot come.
    static void ShowRewardedAd(RewardedAdPlacements placement);

    // The provider's answer: the overlay hidden; a rewarded ad counted in the player's ad counters
    // and reported to the attribution; then the time scale and music restored for where the
    // placement is asked for (the run or the menu) and the placement's callback called. The run's
    // placements (revive, double reward, new level-up offers) hear every outcome, the menu's only a
    // reward. A revive that was not rewarded leaves the run stopped behind the result plaque.
    static void HandleContinueGame(RewardedAdPlacements placement, bool isRewarded);

    // Starts an interstitial ad once 10 minutes of lifetime play have been reported, a minute has
    // passed since the last ad outcome, and there is internet; otherwise does nothing.
    static void ShowInterstitialAd();
    // The provider's end of an interstitial attempt, shown or not: the overlay hidden, the attempt
    // counted, time and the menu music restored.
    static void HandleContinueGameInterstitial();

    // Shows or hides the connecting overlay, also for screens that wait on another outside service.
    static void ChangeStaticScreenState(bool active);

    // The provider's ad revenue so far, never below 0.
    static double GetLifetimeRevenue();

    // The menu-wide toast, when the menu is there to show it.
    static void ShowToast(std::string_view text);

    // The placement's name, as the analytics carry it ("KRvRevive").
    static std::string_view PlacementName(RewardedAdPlacements placement);

    // The screens that ask for an ad and take its outcome, and the menu that shows the toast, sit
    // above the ads: each hands over its callback when it is built. A placement without one gets no
    // callback, and without a display no toast shows.
    using PlacementAnswer = std::function<void(bool isRewarded)>;
    static void SetPlacementAnswer(RewardedAdPlacements placement, PlacementAnswer answer);
    using ToastDisplay = std::function<void(std::string_view text)>;
    static void SetToastDisplay(ToastDisplay display);

    // Scene set-up: the overlay (hidden when the component starts) and the provider; without one,
    // the local provider is made when the component starts.
    void SetConnectionScreen(engine::GameObject& screen) { connectionScreen_ = &screen; }
    void UseProvider(std::unique_ptr<IAdProvider> provider) { provider_ = std::move(provider); }
    IAdProvider* Provider() const { return provider_.get(); }

protected:
    Advertisement& GetCurrentInstance() override { return *this; }
    void Awake() override;
    void Start() override;
    void Update() override;
    // The mediation service hears the application's pause and resume.
    void OnApplicationPause(bool paused) override;

private:
    enum class AdKind { Rewarded, Interstitial };
    // The ad under way and the callbacks of the current game instance.
    struct State {
        std::map<RewardedAdPlacements, PlacementAnswer> placements;
        ToastDisplay toast;
        std::optional<AdKind> underWay;
        RewardedAdPlacements placement = RewardedAdPlacements::KRvLabBox;
        double answerDeadline = 0.0;
        // An ad given up for its time-out whose answer may still come.
        bool abandoned = false;
        std::optional<engine::DateTime> lastInterstitialAdWatchedTime;
    };
    static State& Current();
    static void Answer(RewardedAdPlacements placement, bool isRewarded);
    // The rewarded placements whose callback hears an outcome that is not a reward.
    static bool HearsEveryOutcome(RewardedAdPlacements placement);
    // Whether an answer of the provider belongs to the ad under way, and the ad ends with it.
    static bool TakeAnswer(AdKind kind);
    // The outcome's own part: the overlay, the counters and the attribution, the time scale, the
    // music and the callback.
    static void ContinueRewarded(RewardedAdPlacements placement, bool isRewarded);
    static void ContinueInterstitial();
    void Follow(AdKind kind, RewardedAdPlacements placement);
    void GiveUp();
    engine::DateTime Now() const;
    static void MarkAdOutcome();

    std::unique_ptr<IAdProvider> provider_;
    engine::Ref<engine::GameObject> connectionScreen_;
};

} // namespace vexium
