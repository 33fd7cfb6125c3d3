#include "tutorial/TestFinishedStage.h"

#include "core/utilities/CustomUtilities.h"
#include "engine/platform/Log.h"
#include "tutorial/TutorialStagesController.h"

#include <string>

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
    engine::Log::Info("FINISH STAGE " + std::to_string(TutorialStage()) + "." +
                      std::to_string(TutorialSubStage()));
    if (TutorialStagesController* const stages = tutorialStagesController_.Get()) {
        stages->FinishStage(this);
    }
}

} // namespace vexium
