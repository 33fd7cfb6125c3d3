#include "tutorial/TestFinishedStage.h"

#include "core/utilities/CustomUtilities.h"
#include "tutorial/TutorialStageLog.h"
#include "tutorial/TutorialStagesController.h"

namespace vexium {

void TestFinishedStage::ActivateStage() {
    finishRoutine_ = StartRoutine(FinishAfterDelay());
}

void TestFinishedStage::DeactivateStage() {
    CustomUtilities::DeactivateRoutine(*this, finishRoutine_);
}

engine::Routine TestFinishedStage::FinishAfterDelay() {
    co_await engine::WaitForSeconds(finishDelay_);
    finishRoutine_ = {};
    LogFinishedStage(*this);
    if (TutorialStagesController* const stages = tutorialStagesController_.Get()) {
        stages->FinishStage(this);
    }
}

} // namespace vexium
