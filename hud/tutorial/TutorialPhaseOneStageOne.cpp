#include "hud/tutorial/TutorialPhaseOneStageOne.h"

#include "engine/platform/Log.h"
#include "flow/playback/TimeController.h"
#include "tutorial/TutorialStageLog.h"
#include "tutorial/TutorialStagesController.h"

namespace vexium {

void TutorialPhaseOneStageOne::ActivateStage() {
    engine::Log::Info("ACTIVATED");
    if (engine::GameObject* const message = tutorialMessage_.Get()) {
        message->SetActive(true);
    }
    StopRoutine(slowDownRoutine_);
    slowDownRoutine_ = StartRoutine(SlowDownAfterDelay());
}

void TutorialPhaseOneStageOne::FinishStage() {
    LogFinishedStage(*this);
    StopRoutine(slowDownRoutine_);
    HideMessage();
    SpeedTimeUp();
    if (TutorialStagesController* const stages = tutorialStagesController_.Get()) {
        stages->FinishStage(this);
    }
}

void TutorialPhaseOneStageOne::DeactivateStage() {
    engine::Log::Info("DEACTIVATED");
    StopRoutine(slowDownRoutine_);
    HideMessage();
    SpeedTimeUp();
}

engine::Routine TutorialPhaseOneStageOne::SlowDownAfterDelay() {
    co_await engine::WaitForSeconds(SlowDownDelay);
    if (TimeController* const time = TimeController::I()) {
        co_await time->SlowTimeSpeed();
    }
}

void TutorialPhaseOneStageOne::HideMessage() {
    if (engine::GameObject* const message = tutorialMessage_.Get()) {
        message->SetActive(false);
    }
}

// Run on the time controller: this stage may already be hidden with its set when it is deactivated,
// and the speed-up must go on after the stage is hidden anyway.
void TutorialPhaseOneStageOne::SpeedTimeUp() {
    if (TimeController* const time = TimeController::I()) {
        time->StartRoutine(time->IncreaseTimeSpeed());
    }
}

} // namespace vexium
