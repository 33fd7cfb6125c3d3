/*
 * Runs the shop as two delayed routines around a countdown of choices. A level-up starts the
 * opening delay, after which the run is paused and the shop shown; each card event then uses up
 * one choice, and the last starts the closing delay. pausePushed_ records whether this component
 * holds a pause, which keeps the calls to ChangeScreenTime in pairs whichever way the shop ends.
 */
#include "rewards/InGameShopController.h"

#include "core/utilities/SceneObjectHelpers.h"

#include "core/utilities/CustomUtilities.h"
#include "flow/playback/TimeController.h"
#include "flow/run/RunLifecycle.h"
#include "online/platform/KCustomAnalytics.h"

namespace vexium {

void InGameShopController::OnEnable() {
    SetShown(scene_.shopUI, false);
    levelCounter_ = 0;
    selectedCards.clear();
    if (scene_.levelUpEvent) {
        scene_.levelUpEvent->event.AddListener(this, &InGameShopController::OnLevelUp);
    }
    if (scene_.cardSelected) {
        scene_.cardSelected->event.AddListener(this, &InGameShopController::OnCardSelected);
    }
    RunLifecycle::Current().GameFinishedEvent.AddListener(this, &InGameShopController::OnGameFinished);
}

// The routines are stopped first: an opening still in its delay would otherwise pause the game and
// show the shop after the run has finished.
void InGameShopController::OnGameFinished() {
    CustomUtilities::DeactivateRoutine(*this, openRoutine_);
    CustomUtilities::DeactivateRoutine(*this, closeRoutine_);
    screenEnabled_ = false;
    SetShown(scene_.shopUI, false);
    PopPause();
}

void InGameShopController::OnDisable() {
    RunLifecycle::Current().GameFinishedEvent.RemoveListener(this, &InGameShopController::OnGameFinished);
    screenEnabled_ = false;
    PopPause();
    if (scene_.levelUpEvent) {
        scene_.levelUpEvent->event.RemoveListener(this, &InGameShopController::OnLevelUp);
    }
    if (scene_.cardSelected) {
        scene_.cardSelected->event.RemoveListener(this, &InGameShopController::OnCardSelected);
    }
}

// An opening that is still waiting is replaced: its delay starts over, and amountIncome_ holds the
// count of the latest level-up.
void InGameShopController::OnLevelUp(const void* /*sender*/, int levels) {
    amountIncome_ = levels;
    isRefreshPressed_ = false;
    CustomUtilities::DeactivateRoutine(*this, openRoutine_);
    openRoutine_ = StartRoutine(OpenRoutine());
}

engine::Routine InGameShopController::OpenRoutine() {
    co_await engine::WaitForSecondsRealtime(OpenDelay);
    openRoutine_ = {};
    // A shop that is already open keeps the one pause it has, so a level-up during a choice does
    // not add a second.
    if (!screenEnabled_ && !pausePushed_) {
        pausePushed_ = true;
        if (TimeController* const time = TimeController::I()) {
            time->ChangeScreenTime(true);
        }
    }
    screenEnabled_ = true;
    SetShown(scene_.shopUI, true);
    Display(amountIncome_, true);
}

void InGameShopController::Display(int amount, bool logEvent) {
    if (logEvent) {
        ++levelCounter_;
        KCustomAnalytics::LevelUpAppeared(levelCounter_);
    }
    SetShown(scene_.selectButton, true);
    SetShown(scene_.descriptionText, true);
    // Counts the choices left after the one on screen. Three levels give 2, the first two picks
    // bring it to 1 and then 0, and the third pick closes the shop.
    displayTimes_ = amount - 1;
}

void InGameShopController::OnCardSelected(const void* /*sender*/,
                                          const std::shared_ptr<ShopCardSO>& /*card*/) {
    if (isRefreshPressed_) {
        KCustomAnalytics::LevelUpClaimedAfterReroll(levelCounter_);
    } else {
        KCustomAnalytics::LevelUpClaimed(levelCounter_);
    }
    if (displayTimes_ > 0) {
        Display(displayTimes_, true);
        return;
    }
    SetShown(scene_.selectButton, false);
    SetShown(scene_.descriptionText, false);
    // Restarts the closing delay if one is already running, so a single routine closes the shop.
    CustomUtilities::DeactivateRoutine(*this, closeRoutine_);
    closeRoutine_ = StartRoutine(CloseRoutine());
}

engine::Routine InGameShopController::CloseRoutine() {
    co_await engine::WaitForSecondsRealtime(CloseDelay);
    closeRoutine_ = {};
    screenEnabled_ = false;
    SetShown(scene_.shopUI, false);
    PopPause();
}

void InGameShopController::Refresh() {
    isRefreshPressed_ = true;
    // Display takes one off again, so the count ends where it was: 2 goes in as 3 and is stored as
    // 2.
    Display(displayTimes_ + 1, false);
}

// Clearing the flag makes further calls do nothing, so the end of a run followed by a disable
// gives the pause back once.
void InGameShopController::PopPause() {
    if (!pausePushed_) {
        return;
    }
    pausePushed_ = false;
    if (TimeController* const time = TimeController::I()) {
        time->ChangeScreenTime(false);
    }
}

} // namespace vexium
