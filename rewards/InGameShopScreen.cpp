/*
 * Stands between the level-up channel and the pick's view. Picks gather in pendingPicks_ while a
 * short delay runs and then go to the view in one Open call; a view that is already open gets them
 * directly. When the delay ends with the run not live, waitingForRevive_ marks the picks as held,
 * and a revive starts the delay again. The start and the end of a run both clear whatever is
 * pending.
 */
#include "rewards/InGameShopScreen.h"

#include "engine/core/GameObject.h"
#include "flow/run/RunLifecycle.h"

namespace vexium {

void InGameShopScreen::Start() {
    if (InGameShopView* const view = inGameShopView_.Get()) {
        // The view is set up before the level-ups are followed, so no level-up can reach it
        // unprepared.
        view->InitializeView();
        view->GetGameObject().SetActive(false);
    }
    if (levelUpEvent_) {
        levelUpEvent_->event.AddListener(this, &InGameShopScreen::ShowInGameShop);
    }
    RunLifecycle::Current().PlayerRevivedEvent.AddListener(this, &InGameShopScreen::OnPlayerRevived);
    RunLifecycle::Current().GameStartEvent.AddListener(this, &InGameShopScreen::DropPendingPicks);
    RunLifecycle::Current().GameFinishedEvent.AddListener(this, &InGameShopScreen::DropPendingPicks);
}

void InGameShopScreen::OnDestroy() {
    if (levelUpEvent_) {
        levelUpEvent_->event.RemoveListener(this, &InGameShopScreen::ShowInGameShop);
    }
    RunLifecycle::Current().PlayerRevivedEvent.RemoveListener(this, &InGameShopScreen::OnPlayerRevived);
    RunLifecycle::Current().GameStartEvent.RemoveListener(this, &InGameShopScreen::DropPendingPicks);
    RunLifecycle::Current().GameFinishedEvent.RemoveListener(this, &InGameShopScreen::DropPendingPicks);
    if (InGameShopView* const view = inGameShopView_.Get()) {
        // The view's own OnDestroy makes the same call; whichever comes second finds nothing to
        // undo.
        view->DeactivateView();
    }
}

void InGameShopScreen::ShowInGameShop(const void* /*sender*/, int timesToUpgrade) {
    if (timesToUpgrade <= 0) {
        return;
    }
    InGameShopView* const view = inGameShopView_.Get();
    if (view != nullptr && view->IsOpen()) {
        view->AddPicks(timesToUpgrade);
        return;
    }
    // Must be read before the routine is stopped below, which would make OpeningPending false.
    // With 2 picks waiting, 1 more gives 3; with none due, the count starts at the new amount.
    const bool picksDue = OpeningPending() || waitingForRevive_;
    pendingPicks_ = picksDue ? pendingPicks_ + timesToUpgrade : timesToUpgrade;
    waitingForRevive_ = false;
    StopRoutine(openRoutine_);
    openRoutine_ = StartRoutine(OpenRoutine());
}

engine::Routine InGameShopScreen::OpenRoutine() {
    co_await engine::WaitForSecondsRealtime(OpenDelay);
    if (!RunLifecycle::Current().gameStatus) {
        // The hero died (or the run began to end) during the wait: the pick would pause the end
        // screens and cover the revive offer.
        waitingForRevive_ = true;
        // pendingPicks_ is kept, because OnPlayerRevived opens with it.
        co_return;
    }
    // Taken out before the view opens, so the same picks are not handed over twice.
    const int picks = pendingPicks_;
    pendingPicks_ = 0;
    if (InGameShopView* const view = inGameShopView_.Get()) {
        view->Open(picks);
    }
}

void InGameShopScreen::OnPlayerRevived() {
    if (!waitingForRevive_) {
        return;
    }
    waitingForRevive_ = false;
    StopRoutine(openRoutine_);
    // Goes through the whole delay and its check again, so a hero who dies during it puts the
    // picks back on hold.
    openRoutine_ = StartRoutine(OpenRoutine());
}

void InGameShopScreen::DropPendingPicks() {
    StopRoutine(openRoutine_);
    openRoutine_ = {};
    pendingPicks_ = 0;
    waitingForRevive_ = false;
}

} // namespace vexium
