#include "rewards/InGameShopScreen.h"

#include "engine/core/GameObject.h"

namespace vexium {

void InGameShopScreen::Start() {
    if (InGameShopView* const view = inGameShopView_.Get()) {
        view->InitializeView();
        view->GetGameObject().SetActive(false);
    }
    if (levelUpEvent_) {
        levelUpEvent_->event.AddListener(this, &InGameShopScreen::ShowInGameShop);
    }
}

void InGameShopScreen::OnDestroy() {
    if (levelUpEvent_) {
        levelUpEvent_->event.RemoveListener(this, &InGameShopScreen::ShowInGameShop);
    }
    if (InGameShopView* const view = inGameShopView_.Get()) {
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
    pendingPicks_ = OpeningPending() ? pendingPicks_ + timesToUpgrade : timesToUpgrade;
    StopRoutine(openRoutine_);
    openRoutine_ = StartRoutine(OpenRoutine());
}

engine::Routine InGameShopScreen::OpenRoutine() {
    co_await engine::WaitForSecondsRealtime(OpenDelay);
    const int picks = pendingPicks_;
    pendingPicks_ = 0;
    if (InGameShopView* const view = inGameShopView_.Get()) {
        view->Open(picks);
    }
}

} // namespace vexium
