#include "tutorial/TutorialControlService.h"

#include "core/services/ServicesContainer.h"
#include "tutorial/TutorialPhraseService.h"

namespace vexium {

void TutorialControlService::InitializeService() {
    if (initialized_) {
        return;
    }
    initialized_ = true;
    const TutorialPhraseService* const tutorialPhraseService =
        ServicesContainer::GetService<TutorialPhraseService>();
    int stage = tutorialPhraseService != nullptr ? tutorialPhraseService->GetTutorialPhrase() : -1;
    int subStage = tutorialPhraseService != nullptr ? tutorialPhraseService->GetTutorialSubPhrase() : -1;
    // A player who left in the middle of a menu stage takes it up again at the next stage's start.
    if (stage == 2) {
        if (subStage != 1) {
            stage = 3;
        }
        subStage = 1;
    } else if (stage == 3) {
        if (subStage != 1) {
            stage = 4;
        }
        subStage = 1;
    }
    ChangeActiveStage(stage, subStage);
}

void TutorialControlService::ChangeActiveStage(int tutorialStage, int tutorialSubStage) {
    activeTutorialStage_ = TutorialStageEvent(tutorialStage, tutorialSubStage);
    TutorialStageFinishedEvent.Invoke(activeTutorialStage_);
}

} // namespace vexium
