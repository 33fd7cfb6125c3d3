#include "rewards/DroppableCollectorService.h"

#include "core/events/PubSubService.h"

namespace vexium {

void DroppableCollectorService::InitializeService() {
    if (initialized_) {
        return;
    }
    PubSubService::RegisterListener<GameplaySessionFinishedEvent>(
        this, &DroppableCollectorService::HandleGameSessionFinished);
    initialized_ = true;
}

void DroppableCollectorService::OnDestroy() {
    PubSubService::UnregisterListener<GameplaySessionFinishedEvent>(
        this, &DroppableCollectorService::HandleGameSessionFinished);
}

void DroppableCollectorService::CollectAllDroppables() {
    collectAllTriggered_ = true;
}

void DroppableCollectorService::StartGameplaySession() {
    StopRoutine(checkDroppablesRoutine_);
    checkDroppablesRoutine_ = StartRoutine(CheckDroppablesRoutine());
}

engine::Routine DroppableCollectorService::CheckDroppablesRoutine() {
    while (initialized_) {
        co_await engine::WaitForSeconds(CheckDelay);
        if (collectAllTriggered_) {
            HandleCollectAllDroppables();
        }
    }
}

void DroppableCollectorService::HandleCollectAllDroppables() {
    collectAllTriggered_ = false;
}

void DroppableCollectorService::HandleGameSessionFinished(const GameplaySessionFinishedEvent& /*e*/) {
    // The flag stays: one raised in the run's last moments makes the next run's first pass a sweep.
    StopRoutine(checkDroppablesRoutine_);
    checkDroppablesRoutine_ = {};
}

} // namespace vexium
