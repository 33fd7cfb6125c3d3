#pragma once

namespace vexium {

// A service that lives as long as the game but keeps the state of one run at a time (the run loot
// ledger, the lucky train's schedule, the droppable collector): the run's session manager opens it
// when a run starts and closes it when the run is finished.
class RunSessionService {
public:
    virtual ~RunSessionService() = default;

    virtual void StartSession() = 0;
    // Nothing for a service that keeps its state until the next run opens it.
    virtual void FinishSession() {}
};

} // namespace vexium
