#pragma once

#include "core/events/MulticastEvent.h"
#include "core/services/InstantService.h"
#include "engine/core/Object.h"
#include "tutorial/TutorialStageEvent.h"

namespace vexium {

class TutorialPhraseService;

// Holds the active tutorial step in memory for the whole process. At start it takes the step
// stored by TutorialPhraseService and resumes it: a player who left halfway through stage 2 or 3
// goes on at the start of the next stage (2.2 resumes at 3.1, 3.2 at 4.1). The resumed step is
// not written back; the file changes only when a step is finished.
class TutorialControlService : public InstantService {
public:
    // Once: reads the stored step through TutorialPhraseService, which must be installed before
    // this service (without it the step reads -1.-1, as for a record that was never read).
    void InitializeService() override;

    // The active step; -1.-1 until the service has started.
    const TutorialStageEvent& ActiveTutorialStage() const { return activeTutorialStage_; }

    // Makes that step active in memory and raises TutorialStageFinishedEvent with it; saves nothing.
    void ChangeActiveStage(int tutorialStage, int tutorialSubStage);

    // A step is done: the next one is written to the progress file and made active. A finished step
    // behind the active one is refused with an error log and changes nothing; one ahead of it is
    // taken.
    void FinishTutorialSubStage(int finishedStage, int finishedSubStage, int nextStage, int nextSubStage);

    // Raises TutorialStageFinishedEvent with that step, leaving the active one as it is.
    void RaiseTutorialStageFinishedEvent(const TutorialStageEvent& stageEvent);

    // Raised with the new step on every change of the active step, not only when a step is finished.
    MulticastEvent<TutorialStageEvent> TutorialStageFinishedEvent;

private:
    engine::Ref<TutorialPhraseService> tutorialPhraseService_;
    TutorialStageEvent activeTutorialStage_{-1, -1};
    bool initialized_ = false;
};

} // namespace vexium
