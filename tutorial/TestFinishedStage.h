#pragma once

#include "engine/core/Routine.h"
#include "tutorial/TutorialStageBase.h"

namespace vexium {

// A debug stage for trying a sequence of steps in any stage set: once activated it waits
// `finishDelay` seconds of game time and finishes itself. Deactivated meanwhile, it does not.
class TestFinishedStage : public TutorialStageBase {
public:
    void ActivateStage() override;
    void DeactivateStage() override;

    float FinishDelay() const { return finishDelay_; }
    void SetFinishDelay(float seconds) { finishDelay_ = seconds; }

private:
    engine::Routine FinishAfterDelay();

    float finishDelay_ = 0.5f;
    engine::RoutineHandle finishRoutine_;
};

} // namespace vexium
