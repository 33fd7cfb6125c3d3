/*
 * Runs the special offer popup from opening to one of three endings: closed by the player, taken,
 * or expired. Display stores the callback and starts a routine that redraws the remaining time
 * each second. Each ending hides the object and empties the callback, but only Hide runs it. The
 * stored routine handle ties these together, so that at most one countdown is kept going.
 */
#include "popups/offer/OfferPopUp.h"

#include "core/utilities/CountdownText.h"
#include "core/utilities/CustomUtilities.h"
#include "data/store/StoreDataController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "flow/playback/AudioManager.h"
#include "online/platform/KCustomAnalytics.h"

#include <string>
#include <utility>

namespace vexium {

void SpecialOffer::Display(std::function<void()> displayCallback) {
    GetGameObject().SetActive(true);
    displayCallback_ = std::move(displayCallback);
    KCustomAnalytics::SpecialOfferDisplayed();
    if (engine::Text* const text = xValue_.Get()) {
        text->SetText(std::string(ValueLabel));
    }
    // A second Display while the popup is open would otherwise leave two countdowns writing to the
    // same text.
    StopCountdown();
    refreshTimeRoutine_ = StartRoutine(RefreshTimeRoutine());
}

void SpecialOffer::Hide() {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->ClickFX();
    }
    KCustomAnalytics::SpecialOfferClosed();
    StopCountdown();
    GetGameObject().SetActive(false);
    // The member is emptied before the call, so a callback that opens the popup again can store a
    // new callback without losing it afterwards.
    if (const std::function<void()> callback = std::exchange(displayCallback_, nullptr)) {
        callback();
    }
}

void SpecialOffer::TakeOffer() {
    if (StoreDataController* const store = StoreDataController::I()) {
        store->SetSpecialOfferBought();
    }
    StopCountdown();
    // Dropped without being run, so a later Hide cannot call a callback left over from this
    // opening.
    displayCallback_ = nullptr;
    GetGameObject().SetActive(false);
}

engine::Routine SpecialOffer::RefreshTimeRoutine() {
    while (true) {
        StoreDataController* const store = StoreDataController::I();
        if (store == nullptr) {
            co_return;
        }
        // Worked out from the stored end time on each pass, not counted down, so late ticks do not
        // add up to an error.
        const engine::TimeSpan span = store->Progress().SpecialOfferRefreshTime - GetWorld().Clock().Now();
        if (engine::Text* const text = timeLeft_.Get()) {
            text->SetText(std::string(RefreshPrefix) + CountdownText(span));
        }
        if (engine::TotalSeconds(span) <= 0.0) {
            store->RefreshSpecialOffer();
            // The handle is cleared while the routine is still finishing, so it no longer names a
            // countdown that is about to end.
            refreshTimeRoutine_ = {};
            // The period is over: the popup closes as if it had never been opened.
            displayCallback_ = nullptr;
            GetGameObject().SetActive(false);
            co_return;
        }
        co_await engine::WaitForSecondsRealtime(TickSeconds);
    }
}

void SpecialOffer::StopCountdown() {
    CustomUtilities::DeactivateRoutine(engine::Ref<engine::Component>(*this), refreshTimeRoutine_);
}

} // namespace vexium
