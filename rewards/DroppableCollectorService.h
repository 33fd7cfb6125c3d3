#pragma once

#include "core/events/GameplaySessionFinishedEvent.h"
#include "core/services/InstantService.h"
#include "engine/core/Routine.h"
#include "flow/run/RunContext.h"
#include "flow/run/RunSessionService.h"
#include "rewards/DroppableCollectorConfigSo.h"
#include "rewards/DroppableType.h"
#include "rewards/ICollectableDroppable.h"
#include "rewards/TrackedDroppables.h"

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace vexium {

// Decides when the pickups lying in a run are collected. It uses no contacts: it tracks every
// collectable pickup handed out during the run and, on a fixed period of game time, measures each
// one's planar distance to the hero against its kind's reach; pickups in reach are collected as
// reached by the hero. A collect-all flag (raised by a magnet and by the run's win) makes the next
// pass sweep every tracked pickup instead. No pass runs while the game is paused.
class DroppableCollectorService : public InstantService, public RunSessionService {
public:
    static constexpr float DefaultCheckDelay = 0.2f;

    // Once: follows the end of every run.
    void InitializeService() override;

    // Tracks a pickup just handed out by its pool; tracking it again changes nothing.
    void HandleDroppableSpawn(ICollectableDroppable& spawnedDroppable);
    // Extra reach added to every kind's distance (the Magnet augment's reach at its level).
    void SetAdditionalDistance(float distance) { additionalCollectDistance_ = distance; }
    // The next pass sweeps every pickup of the run.
    void CollectAllDroppables();
    // Stops the pass loop if one runs and starts a new one; called at every game start.
    void StartGameplaySession();
    // The run's session opens the collector with StartGameplaySession.
    void StartSession() override { StartGameplaySession(); }

    bool CollectAllTriggered() const { return collectAllTriggered_; }
    bool PassLoopRunning() const { return IsRoutineRunning(checkDroppablesRoutine_); }
    float AdditionalCollectDistance() const { return additionalCollectDistance_; }
    bool IsTracked(const ICollectableDroppable& droppable) const {
        return droppablesCollection_.Contains(droppable);
    }
    std::size_t TrackedCount() const { return droppablesCollection_.Count(); }

    // Scene set-up. Without a config the pass loop waits the default delay and collects nothing by
    // proximity.
    void SetDroppableCollectorConfig(std::shared_ptr<const DroppableCollectorConfigSo> config) {
        droppableCollectorConfig_ = std::move(config);
    }

    // The run in progress, whose hero it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    void OnDestroy() override;

private:
    engine::Routine CheckDroppablesRoutine();
    void CheckDroppablesToCollect();
    void CollectDroppables(bool manuallyCollected);
    void HandleCollectAllDroppables();
    void HandleGameSessionFinished(const GameplaySessionFinishedEvent& e);
    void ToDefaultState();
    float CheckDelay() const;
    // The reach of a kind, or a negative number (logged once a run) for a kind without one.
    float ReachOf(DroppableType type);

    std::shared_ptr<const DroppableCollectorConfigSo> droppableCollectorConfig_;
    TrackedDroppables droppablesCollection_;
    std::vector<ICollectableDroppable*> droppablesToCollect_;
    std::vector<ICollectableDroppable*> snapshot_;
    std::set<DroppableType> reportedMissingDistances_;
    engine::RoutineHandle checkDroppablesRoutine_;
    float additionalCollectDistance_ = 0.0f;
    bool collectAllTriggered_ = false;
    bool initialized_ = false;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
