#pragma once

#include "core/services/SingletonComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "online/IAdProvider.h"
#include "online/platform/RewardedAdPlacements.h"

#include <functional>
#include <map>
#include <memory>
#include <string_view>

namespace vexium {

// The rewarded ads of every screen. A screen asks for the ad of its placement and never waits: the
// outcome comes back later through the placement's own callback, which the dispatch calls by name.
// While an ad is being fetched a full-screen "connecting" overlay blocks input. The ads themselves
// are played by the provider; without one set in the scene this build's local provider plays them.
//
// Only one rewarded ad is followed at a time: a second request while one plays replaces it.
class Advertisement : public SingletonComponent<Advertisement> {
public:
    static constexpr std::string_view NoInternetText = "No internet connection!<br>Please try again later.";
    static constexpr std::string_view SomethingWentWrongText =
        "Something went wrong!<br>Please try again later.";
    static constexpr std::string_view AdNotReadyText = "Ad not ready!\nPlease try again later.";

    // Without an internet connection: the no-internet toast and nothing else (no callback follows).
    // Otherwise the connecting overlay, and the provider's ad for the placement. Without an ad
    // facade in the scene the placement is answered at once as not rewarded, so no screen waits for
    // an ad that cannot come.
    static void ShowRewardedAd(RewardedAdPlacements placement);

    // The provider's answer: the overlay hidden; a rewarded ad counted in the player's ad counters;
    // then the time scale and music restored for where the placement is asked for (the run or the
    // menu) and the placement's callback called with the outcome. A revive that was not rewarded
    // leaves the run stopped behind the result plaque.
    static void HandleContinueGame(RewardedAdPlacements placement, bool isRewarded);

    // Shows or hides the connecting overlay, also for screens that wait on another outside service.
    static void ChangeStaticScreenState(bool active);

    // The provider's ad revenue so far, never below 0.
    static double GetLifetimeRevenue();

    // The menu-wide toast, when the menu is there to show it.
    static void ShowToast(std::string_view text);

    // The screens that ask for an ad and take its outcome, and the menu that shows the toast, sit
    // above the ads: the game's composition hands over their answers when it builds them. The
    // end-of-run screen answers the revive and the double reward; a placement without an answer
    // gets none, and without a display no toast shows.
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
    void Start() override;

private:
    // The answers of the current game instance.
    struct Answers {
        std::map<RewardedAdPlacements, PlacementAnswer> placements;
        ToastDisplay toast;
    };
    static Answers& CurrentAnswers();
    static void Answer(RewardedAdPlacements placement, bool isRewarded);

    std::unique_ptr<IAdProvider> provider_;
    engine::Ref<engine::GameObject> connectionScreen_;
};

} // namespace vexium
