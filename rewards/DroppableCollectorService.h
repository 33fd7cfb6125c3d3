#pragma once

#include "core/events/GameplaySessionFinishedEvent.h"
#include "core/services/InstantService.h"
#include "engine/core/Routine.h"

namespace vexium {

// Decides when the pickups lying in a run are collected: a pass every check delay of game time,
// and a collect-all sweep once the collect-all flag is raised (by a magnet or by the run's win).
// The run's pickups themselves are not tracked yet, so a pass finds nothing to collect; the pass
// loop, the flag and the end-of-run reset are in place for them.
class DroppableCollectorService : public InstantService {
public:
    static constexpr float CheckDelay = 0.2f;

    // Once: follows the end of every run.
    void InitializeService() override;
    // The next pass sweeps every pickup of the run.
    void CollectAllDroppables();
    // Stops the pass loop if one runs and starts a new one; called at every game start.
    void StartGameplaySession();

    bool CollectAllTriggered() const { return collectAllTriggered_; }
    bool PassLoopRunning() const { return IsRoutineRunning(checkDroppablesRoutine_); }

protected:
    void OnDestroy() override;

private:
    engine::Routine CheckDroppablesRoutine();
    void HandleCollectAllDroppables();
    void HandleGameSessionFinished(const GameplaySessionFinishedEvent& e);

    engine::RoutineHandle checkDroppablesRoutine_;
    bool collectAllTriggered_ = false;
    bool initialized_ = false;
};

} // namespace vexium
