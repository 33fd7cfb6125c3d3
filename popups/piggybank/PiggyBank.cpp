/*
 * Draws the piggy bank from the hub's progress and handles its payout and expiry. UpdateUI is the
 * centre: opening, taking and expiry all lead to it, and it alone decides whether the countdown
 * runs. The countdown is needed only while the bank is full enough to take, and it calls UpdateUI
 * again once the time is up. The hub owns level, amount and refresh time; the popup keeps only its
 * parts, the routine handle and the closing callback.
 */
#include "popups/piggybank/PiggyBank.h"

#include "core/types/RewardWithAmount.h"
#include "core/utilities/CountdownText.h"
#include "core/utilities/CustomUtilities.h"
#include "data/hub/DataController.h"
#include "engine/core/World.h"
#include "flow/playback/AudioManager.h"
#include "online/platform/KCustomAnalytics.h"
#include "popups/RewardPopUpController.h"

#include <algorithm>
#include <string>
#include <utility>

namespace vexium {

namespace {

// The value label counts the piggy bank's gems in steps of this many.
constexpr int kGemsPerValueStep = 80;
// The bar's span grows by this much per piggy level.
constexpr int kSpanPerLevel = 20;
// The level 0 part of the bar's span; level 3 gives 20 * 3 + 300 = 360. MaxThreshold in the class
// grows by the same 20 per level, so the two steps must change together.
constexpr int kSpanAtLevelZero = 300;

void PlayPiggyClick() {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->ClickFX();
    }
}

} // namespace

// A negative amount is treated as 0 and gives "x0.0". The widening to long long keeps the
// multiplication by 10 from overflowing.
std::string PiggyBank::ValueLabel(int amount) {
    // amount / 80 in tenths, a half rounded up, worked in integers so that no binary fraction
    // decides the last digit.
    const long long tenths =
        (static_cast<long long>(std::max(amount, 0)) * 10 + kGemsPerValueStep / 2) / kGemsPerValueStep;
    // For 340 gems, (3400 + 40) / 80 = 43 tenths, shown as "x4.3"; for 320 it is 40 tenths,
    // "x4.0".
    return "x" + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

float PiggyBank::BarWidth(int amount, int piggyLevel) {
    const float span = static_cast<float>(kSpanPerLevel * piggyLevel + kSpanAtLevelZero);
    // Only gems above the start amount fill the bar. At level 3, 180 gems above it give 180 * 870
    // / 360 = 435, half the full width. An amount below the start is clamped to an empty bar.
    const float width = static_cast<float>(amount - DataController::PiggyBankStartAmount) * FillWidth / span;
    // A piggy bank opened with what it gathered at level 0 may hold more than its frame shows.
    return std::clamp(width, 0.0f, FillWidth);
}

void PiggyBank::Display(std::function<void()> displayCallback) {
    // Must come before UpdateUI, which starts the countdown only when the object is active in the
    // hierarchy.
    GetGameObject().SetActive(true);
    displayCallback_ = std::move(displayCallback);
    UpdateUI();
    KCustomAnalytics::PiggyBankDisplayed();
}

void PiggyBank::Hide() {
    PlayPiggyClick();
    KCustomAnalytics::PiggyBankClosed();
    StopCountdown();
    GetGameObject().SetActive(false);
    // Taken out of the member before it runs, so a callback that displays the popup again keeps
    // the new callback it sets.
    if (const std::function<void()> callback = std::exchange(displayCallback_, nullptr)) {
        callback();
    }
}

void PiggyBank::UpdateUI() {
    DataController* const hub = DataController::I();
    if (hub == nullptr) {
        return;
    }
    // Either value at zero marks a bank that has not been started. This comes before the reads
    // below so that they see the started values.
    if (hub->Progress().PiggyBankLevel == 0 || hub->Progress().PiggyBankCurrentAmount == 0) {
        hub->StartPiggyBank();
    }
    const int piggyLevel = hub->Progress().PiggyBankLevel;
    const int amount = hub->Progress().PiggyBankCurrentAmount;
    if (engine::Text* const text = parts_.level.Get()) {
        text->SetText("Level " + std::to_string(piggyLevel));
    }
    if (engine::Text* const text = parts_.xValue.Get()) {
        text->SetText(ValueLabel(amount));
    }
    if (engine::Text* const text = parts_.currentAmount.Get()) {
        text->SetText(std::to_string(amount));
    }
    if (engine::RectTransform* const bar = parts_.bar.Get()) {
        bar->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, BarWidth(amount, piggyLevel));
    }
    if (engine::Text* const text = parts_.maxThreshold.Get()) {
        text->SetText(std::to_string(MaxThreshold(piggyLevel)));
    }
    // Compared with the hub's fixed threshold, not with the level's MaxThreshold written on the
    // label; at level 1 that label reads 480.
    const bool full = amount >= DataController::PiggyBankThreshold;
    if (engine::GameObject* const button = parts_.enabledButton.Get()) {
        button->SetActive(full);
    }
    if (engine::GameObject* const button = parts_.disabledButton.Get()) {
        button->SetActive(!full);
    }
    ShowRefreshTime(full);
    // Any running countdown is ended before the state is judged, so repeated redraws never stack
    // routines, and a bank that is not full is left with none.
    StopCountdown();
    if (full && GetGameObject().ActiveInHierarchy()) {
        refreshTimeRoutine_ = StartRoutine(RefreshTimeRoutine());
    }
}

void PiggyBank::TakePiggyBank() {
    DataController* const hub = DataController::I();
    // The amount is tested again here, so a call that does not come through the enabled button
    // cannot pay out a bank below the threshold.
    if (hub == nullptr || hub->Progress().PiggyBankCurrentAmount < DataController::PiggyBankThreshold) {
        return;
    }
    // The amount is read before the level is raised, so the payout is that of the bank just
    // broken. The popup itself stays open and is redrawn for the next level.
    RewardPopUpController::ShowRewardPopup(
        RewardWithAmount{RewardTypes::Gems, hub->Progress().PiggyBankCurrentAmount, false}, nullptr);
    hub->IncreasePiggyBankLevel();
    StopCountdown();
    ShowRefreshTime(false);
    UpdateUI();
}

engine::Routine PiggyBank::RefreshTimeRoutine() {
    while (true) {
        DataController* const hub = DataController::I();
        if (hub == nullptr) {
            co_return;
        }
        const engine::TimeSpan span = hub->Progress().PiggyBankRefreshTime - GetWorld().Clock().Now();
        if (engine::Text* const text = parts_.refreshTime.Get()) {
            text->SetText(std::string(RefreshPrefix) + CountdownText(span));
        }
        if (engine::TotalSeconds(span) <= 0.0) {
            hub->RefreshPiggyBank();
            // Cleared before UpdateUI, which calls StopCountdown; with the handle still set, the
            // routine would be asked to stop itself in the middle of its own work.
            refreshTimeRoutine_ = {};
            UpdateUI();
            co_return;
        }
        co_await engine::WaitForSecondsRealtime(TickSeconds);
    }
}

void PiggyBank::StopCountdown() {
    CustomUtilities::DeactivateRoutine(engine::Ref<engine::Component>(*this), refreshTimeRoutine_);
}

void PiggyBank::ShowRefreshTime(bool shown) {
    if (engine::Text* const text = parts_.refreshTime.Get()) {
        text->GetGameObject().SetActive(shown);
    }
}

} // namespace vexium
