/*
 * Ends the step on the first level-up heard and, on a separate timer, raises the event that starts
 * the hero's tooltip. Activation subscribes to the level-up channel and starts the timer;
 * finishing, deactivation and disabling all unsubscribe through one helper. Either channel may be
 * null, and its half is then skipped.
 */
#include "hud/tutorial/TutorialPhaseOneStageThree.h"

#include "engine/platform/Log.h"
#include "tutorial/TutorialStageLog.h"
#include "tutorial/TutorialStagesController.h"

namespace vexium {

namespace {

// The level-up listener among the two FinishStage overloads.
constexpr void (TutorialPhaseOneStageThree::*kLevelUpListener)(const void*, int) =
    &TutorialPhaseOneStageThree::FinishStage;

} // namespace

void TutorialPhaseOneStageThree::ActivateStage() {
    engine::Log::Info("ACTIVATED");
    if (levelUpEvent_) {
        // Activated twice without a deactivation between, it must still finish once.
        StopListening();
        levelUpEvent_->event.AddListener(this, kLevelUpListener);
    }
    StopRoutine(tooltipRoutine_);
    tooltipRoutine_ = StartRoutine(ShowTooltipAfterDelay());
}

void TutorialPhaseOneStageThree::FinishStage(const void* /*sender*/, int /*levels*/) {
    FinishStage();
}

void TutorialPhaseOneStageThree::FinishStage() {
    // Unsubscribing comes before the controller is told, so a level-up raised while the tutorial
    // moves on cannot finish this step again.
    StopListening();
    LogFinishedStage(*this);
    if (TutorialStagesController* const stages = tutorialStagesController_.Get()) {
        stages->FinishStage(this);
    }
}

void TutorialPhaseOneStageThree::DeactivateStage() {
    engine::Log::Info("DEACTIVATED");
    StopListening();
}

void TutorialPhaseOneStageThree::OnDisable() {
    StopListening();
}

engine::Routine TutorialPhaseOneStageThree::ShowTooltipAfterDelay() {
    co_await engine::WaitForSeconds(TooltipDelay);
    if (startTutorialEvent_) {
        startTutorialEvent_->RaiseEvent(0);
    }
}

// Also called when nothing is registered, as on the first activation, so removal has to tolerate
// an absent listener.
void TutorialPhaseOneStageThree::StopListening() {
    if (levelUpEvent_) {
        levelUpEvent_->event.RemoveListener(this, kLevelUpListener);
    }
}

} // namespace vexium
