#pragma once

#include "core/channels/EventLevelUp.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "rewards/InGameShopView.h"

#include <memory>
#include <utility>

namespace vexium {

// Opens the level-up pick 0.3 s of real time after a level-up; level-ups that come meanwhile (or
// while the pick is open) add their picks to it. A pick never opens over a dead hero or a run that is
// ending: picks due then wait for a revive, and a run that ends without one drops them.
class InGameShopScreen : public engine::Component {
public:
    static constexpr float OpenDelay = 0.3f;

    // Handler of the level-up channel.
    void ShowInGameShop(const void* sender, int timesToUpgrade);

    bool OpeningPending() const { return IsRoutineRunning(openRoutine_); }
    // Picks held back because the run was not live when they were due.
    int PicksWaitingForRevive() const { return waitingForRevive_ ? pendingPicks_ : 0; }

    // Scene set-up.
    void SetParts(std::shared_ptr<EventLevelUp> levelUpEvent, InGameShopView& view) {
        levelUpEvent_ = std::move(levelUpEvent);
        inGameShopView_ = view;
    }

protected:
    // Once: sets the view up, follows the level-ups from now on and hides the view.
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine OpenRoutine();
    void OnPlayerRevived();
    void DropPendingPicks();

    std::shared_ptr<EventLevelUp> levelUpEvent_;
    engine::Ref<InGameShopView> inGameShopView_;
    engine::RoutineHandle openRoutine_;
    int pendingPicks_ = 0;
    bool waitingForRevive_ = false;
};

} // namespace vexium
