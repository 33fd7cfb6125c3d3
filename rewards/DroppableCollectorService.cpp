/*
 * Runs a loop that waits for the check delay and then makes one pass: a sweep of the tracked
 * pickups if one was requested, otherwise a distance check around the hero. Both kinds of pass
 * fill droppablesToCollect_ and rely on CollectDroppables, which collects pickups and takes them
 * off the tracked list. The end of a session stops the loop and clears the run's state, so
 * StartGameplaySession has to be called again for the next run.
 */
#include "rewards/DroppableCollectorService.h"

#include "core/events/PubSubService.h"
#include "core/utilities/DebugExtensions.h"
#include "core/utilities/EnumExtensions.h"
#include "hero/HeroController.h"

#include <cmath>

namespace vexium {

void DroppableCollectorService::InitializeService() {
    // The flag keeps a second call from registering the listener twice.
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

void DroppableCollectorService::HandleDroppableSpawn(ICollectableDroppable& spawnedDroppable) {
    droppablesCollection_.Add(spawnedDroppable);
}

void DroppableCollectorService::CollectAllDroppables() {
    collectAllTriggered_ = true;
}

void DroppableCollectorService::StartGameplaySession() {
    // Stopping the old loop first keeps a repeated start from leaving two loops running.
    StopRoutine(checkDroppablesRoutine_);
    checkDroppablesRoutine_ = StartRoutine(CheckDroppablesRoutine());
}

float DroppableCollectorService::CheckDelay() const {
    return droppableCollectorConfig_ ? droppableCollectorConfig_->CheckDelay() : DefaultCheckDelay;
}

engine::Routine DroppableCollectorService::CheckDroppablesRoutine() {
    // The loop depends on InitializeService having run: with the flag still false it ends without
    // a pass.
    while (initialized_) {
        co_await engine::WaitForSeconds(CheckDelay());
        // The request is looked at after the wait, so with a delay of 0.2 seconds a sweep asked
        // for 0.05 seconds after a pass happens about 0.15 seconds later.
        if (collectAllTriggered_) {
            HandleCollectAllDroppables();
        } else {
            CheckDroppablesToCollect();
        }
    }
}

float DroppableCollectorService::ReachOf(DroppableType type) {
    if (droppableCollectorConfig_ && droppableCollectorConfig_->ContainsDroppable(type)) {
        return droppableCollectorConfig_->GetDroppableCollectionDist(type);
    }
    // Once a run, so a missing entry does not fill the log five times a second.
    if (reportedMissingDistances_.insert(type).second) {
        DebugExtensions::DebugMessage("Droppable of type " + EnumExtensions::NameOf(type) +
                                          " dist not found!",
                                      DebugExtensions::MessageType::Error);
    }
    return -1.0f;
}

void DroppableCollectorService::CheckDroppablesToCollect() {
    droppablesToCollect_.clear();
    const RunContext* const run = run_.get();
    const HeroController* const hero = run != nullptr ? run->hero.Get() : nullptr;
    if (hero == nullptr) {
        return;
    }
    const engine::Vector3 h = hero->GetTransform().Position();
    droppablesCollection_.Snapshot(snapshot_);
    for (ICollectableDroppable* const droppable : snapshot_) {
        const float reach = ReachOf(droppable->AttachedDroppableType());
        // Tested before the extra distance is added; otherwise the extra could give a reach to a
        // kind that has none.
        if (reach < 0.0f) {
            continue;
        }
        const engine::Vector3 at = droppable->DroppablePosition();
        const float dx = h.x - at.x;
        const float dy = h.y - at.y;
        // The border counts as in reach: a pickup 3 across and 4 up is 5 away, and a reach of 4
        // with 1 extra just collects it.
        if (std::sqrt(dx * dx + dy * dy) <= reach + additionalCollectDistance_) {
            droppablesToCollect_.push_back(droppable);
        }
    }
    // With automatic collection off, the pass still works out which pickups are in reach but
    // leaves them lying.
    if (droppableCollectorConfig_ && droppableCollectorConfig_->AutoCollectMode()) {
        CollectDroppables(true);
    }
}

void DroppableCollectorService::CollectDroppables(bool manuallyCollected) {
    // A copy: a collection may change what is chosen or tracked.
    const std::vector<ICollectableDroppable*> chosen = droppablesToCollect_;
    for (auto it = chosen.rbegin(); it != chosen.rend(); ++it) {
        ICollectableDroppable* const droppable = *it;
        // A pickup destroyed by an earlier collection of this walk is skipped.
        if (!droppablesCollection_.Contains(*droppable)) {
            continue;
        }
        // A pickup that returns false stays tracked and can be tried again by a later pass.
        if (droppable->Collect(manuallyCollected)) {
            droppablesCollection_.Remove(*droppable);
            std::erase(droppablesToCollect_, droppable);
        }
    }
}

void DroppableCollectorService::HandleCollectAllDroppables() {
    droppablesCollection_.Snapshot(droppablesToCollect_);
    CollectDroppables(false);
    // Cleared after the sweep, so a request raised by a pickup during it is absorbed instead of
    // causing another sweep.
    collectAllTriggered_ = false;
}

void DroppableCollectorService::HandleGameSessionFinished(const GameplaySessionFinishedEvent& /*e*/) {
    ToDefaultState();
}

void DroppableCollectorService::ToDefaultState() {
    StopRoutine(checkDroppablesRoutine_);
    checkDroppablesRoutine_ = {};
    // Pickups still lying around are only forgotten here, not collected.
    droppablesCollection_.Clear();
    droppablesToCollect_.clear();
    additionalCollectDistance_ = 0.0f;
    reportedMissingDistances_.clear();
    // A sweep asked for in the run's last moments belongs to that run, not to the next one.
    collectAllTriggered_ = false;
}

} // namespace vexium
