/*
 * Drives the level-up pick from opening to closing. Open pauses the run and PopulateCraft fetches
 * the offers; Submit starts a routine that applies the choice, lets the result show behind a
 * blocked screen, and then offers the next pick or closes. InitializeView must come before the
 * first Open, since without the counter it resolves there are no offers and the view closes at
 * once. submitting_ and pausePushed_ record the screen block and the pause the view holds, so that
 * OnDisable can give back both.
 */
#include "rewards/InGameShopView.h"

#include "core/screens/ScreenBlocker.h"
#include "core/services/ServicesContainer.h"
#include "engine/core/GameObject.h"
#include "flow/playback/TimeController.h"
#include "flow/run/RunLifecycle.h"
#include "online/platform/KCustomAnalytics.h"
#include "rewards/AugmentCounterForCraft.h"
#include "rewards/LevelUpController.h"

namespace vexium {

void InGameShopView::InitializeView() {
    // A second call would add every listener again, and one press would then submit more than
    // once. DeactivateView clears the flag, so the view can be set up anew.
    if (initialized_) {
        return;
    }
    initialized_ = true;
    screenBlockerService_ = ServicesContainer::GetService<ScreenBlocker>();
    augmentCounterForCraft_ = ServicesContainer::GetService<AugmentCounterForCraft>();
    augmentButtons_ = parts_.augmentButtons;
    if (AugmentButtons* const buttons = augmentButtons_.Get()) {
        buttons->InitializeButtons();
        buttons->AugmentSelectedSubject.AddListener(this, &InGameShopView::OnAugmentSelected);
    }
    if (engine::Button* const submit = parts_.submitButton.Get()) {
        // The listener is a lambda, so its handle is kept for DeactivateView to remove it by.
        submitListener_ = submit->onClick.AddListener(*this, [this] { Submit(); });
    }
    RunLifecycle::Current().GameStartEvent.AddListener(this, &InGameShopView::OnRunStarted);
}

void InGameShopView::DeactivateView() {
    if (!initialized_) {
        return;
    }
    initialized_ = false;
    if (AugmentButtons* const buttons = augmentButtons_.Get()) {
        buttons->AugmentSelectedSubject.RemoveListener(this, &InGameShopView::OnAugmentSelected);
        buttons->DeactivateButtons();
    }
    if (engine::Button* const submit = parts_.submitButton.Get()) {
        submit->onClick.RemoveListener(submitListener_);
    }
    RunLifecycle::Current().GameStartEvent.RemoveListener(this, &InGameShopView::OnRunStarted);
}

void InGameShopView::OnDestroy() {
    DeactivateView();
}

void InGameShopView::OnRunStarted() {
    // The analytics number the level-ups of one run.
    levelCounter_ = 0;
}

void InGameShopView::OnAugmentSelected(AugmentType type) {
    if (CraftFatalityPanel* const panel = parts_.craftFatalityPanel.Get()) {
        panel->Populate(type);
    }
    if (AugmentStatsText* const texts = parts_.augmentStatsText.Get()) {
        texts->Populate(type);
    }
}

void InGameShopView::Open(int timesToUpgrade) {
    GetGameObject().SetActive(true);
    // Opening a view that still holds its pause adds no second one, so a single PopPause is
    // enough.
    if (!pausePushed_) {
        pausePushed_ = true;
        if (TimeController* const time = TimeController::I()) {
            time->ChangeScreenTime(true);
        }
    }
    PopulateCraft(timesToUpgrade, true);
}

void InGameShopView::AddPicks(int timesToUpgrade) {
    // The count includes the pick on screen and is read again after each submission. With 1 left,
    // adding 2 gives 3, and the current submission leaves 2 still to offer, even if the picks
    // arrived during its wait.
    timesToUpgrade_ += timesToUpgrade;
}

void InGameShopView::PopulateCraft(int timesToUpgrade, bool logEvent) {
    timesToUpgrade_ = timesToUpgrade;
    if (logEvent) {
        ++levelCounter_;
        KCustomAnalytics::LevelUpAppeared(levelCounter_);
    }
    AugmentCounterForCraft* const counter = augmentCounterForCraft_.Get();
    const std::vector<AugmentType> offers =
        counter != nullptr ? counter->GetAugmentsForCraft(AugmentCounterForCraft::AugmentsAmount)
                           : std::vector<AugmentType>{};
    // No offers, or no counter to ask, ends the whole opening: the remaining picks are dropped and
    // the pause is released.
    if (offers.empty()) {
        timesToUpgrade_ = 0;
        Close();
        return;
    }
    if (AugmentButtons* const buttons = augmentButtons_.Get()) {
        buttons->Populate(offers);
    }
}

void InGameShopView::Submit() {
    // Holding the pause stands for being open here. A press during a running submission is ignored
    // too, so one pick cannot be taken twice.
    if (submitting_ || !pausePushed_) {
        return;
    }
    StopRoutine(submitRoutine_);
    submitRoutine_ = StartRoutine(SubmitRoutine());
}

engine::Routine InGameShopView::SubmitRoutine() {
    submitting_ = true;
    Block(true);
    AugmentButtons* const buttons = augmentButtons_.Get();
    // Read before the submission, which may change the selection. None is the Heal option's type,
    // so HasSelection has to rule out that nothing was chosen.
    const bool healPicked =
        buttons != nullptr && buttons->HasSelection() && buttons->SelectedType() == AugmentType::None;
    const bool fatality = buttons != nullptr && buttons->SubmitAugmentAndCheckFatality();
    if (healPicked) {
        // The Heal option raises no run level, so no increment listener hears it: the bar is told here.
        if (LevelUpController* const bar = parts_.levelBar.Get()) {
            bar->StopBlink();
        }
    }
    // Real time, because the view holds the run's pause here. The choice is already submitted, so
    // switching the view off during the wait does not lose it.
    co_await engine::WaitForSecondsRealtime(ShowSubmissionDelay);
    if (fatality) {
        if (FatalityImageAndName* const picture = parts_.fatalityImageAndName.Get()) {
            // The screen stays blocked until the picture's animation has finished, and only then
            // does the next set of offers appear.
            co_await picture->PlayFatalityAnimation();
        }
    }
    // The block and the flag are cleared before Close hides the view, so OnDisable does not lift
    // the block a second time.
    Block(false);
    submitting_ = false;
    // From 3 picks, this leaves 2 and a new set of offers; from 1 it leaves 0 and the view closes.
    --timesToUpgrade_;
    if (timesToUpgrade_ <= 0) {
        Close();
    } else {
        PopulateCraft(timesToUpgrade_, true);
    }
}

void InGameShopView::Close() {
    timesToUpgrade_ = 0;
    PopPause();
    GetGameObject().SetActive(false);
}

void InGameShopView::PopPause() {
    if (!pausePushed_) {
        return;
    }
    pausePushed_ = false;
    if (TimeController* const time = TimeController::I()) {
        time->ChangeScreenTime(false);
    }
}

void InGameShopView::Block(bool blocked) {
    if (ScreenBlocker* const blocker = screenBlockerService_.Get()) {
        blocker->ChangeBlockScreenState(blocked);
    }
}

void InGameShopView::OnDisable() {
    // A submission cut short does not reach its own unblocking step, and without this the screen
    // would stay blocked after the view is gone.
    if (submitting_) {
        submitting_ = false;
        Block(false);
    }
    PopPause();
    timesToUpgrade_ = 0;
}

} // namespace vexium
