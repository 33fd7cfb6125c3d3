#include "tutorial/TutorialStageBase.h"

#include "tutorial/TutorialStagesController.h"

namespace vexium {

void TutorialStageBase::InitializeStage(TutorialStagesController& stagesController) {
    tutorialStagesController_ = stagesController;
}

} // namespace vexium
