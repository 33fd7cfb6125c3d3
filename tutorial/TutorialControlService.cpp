#include "tutorial/TutorialControlService.h"

#include "core/services/ServicesContainer.h"
#include "engine/platform/Log.h"
#include "online/platform/KCustomAnalytics.h"
#include "tutorial/TutorialPhraseService.h"

namespace vexium {

void TutorialControlService::InitializeService() {
    if (initialized_) {
        return;
    }
    initialized_ = true;
    tutorialPhraseService_ = ServicesContainer::GetService<TutorialPhraseService>();
    const TutorialPhraseService* const tutorialPhraseService = tutorialPhraseService_.Get();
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

void TutorialControlService::FinishTutorialSubStage(int finishedStage, int finishedSubStage, int nextStage,
                                                    int nextSubStage) {
    const TutorialStageEvent active = activeTutorialStage_;
    if (finishedStage < active.TutorialStage() ||
        (finishedStage == active.TutorialStage() && finishedSubStage < active.TutorialSubStage())) {
        engine::Log::Error("Used invalid finished stage (subStage)!");
        return;
    }
    KCustomAnalytics::Tutorial(finishedStage, finishedSubStage);
    if (TutorialPhraseService* const tutorialPhraseService = tutorialPhraseService_.Get()) {
        tutorialPhraseService->UpdateTutorialPhrase(nextStage, nextSubStage);
    }
    ChangeActiveStage(nextStage, nextSubStage);
}

void TutorialControlService::RaiseTutorialStageFinishedEvent(const TutorialStageEvent& stageEvent) {
    TutorialStageFinishedEvent.Invoke(stageEvent);
}

} // namespace vexium
