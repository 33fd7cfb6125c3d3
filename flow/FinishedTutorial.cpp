#include "flow/FinishedTutorial.h"

#include "core/services/ServicesContainer.h"
#include "tutorial/TutorialControlService.h"
#include "tutorial/TutorialPhraseService.h"

namespace vexium {

namespace {

// The step of a tutorial that is over.
constexpr int kFinishedTutorialStage = 5;

} // namespace

void MarkTutorialFinished() {
    if (TutorialPhraseService* const phrases = ServicesContainer::GetService<TutorialPhraseService>()) {
        phrases->UpdateTutorialPhrase(kFinishedTutorialStage, 1);
    }
    if (TutorialControlService* const tutorial = ServicesContainer::GetService<TutorialControlService>()) {
        tutorial->ChangeActiveStage(kFinishedTutorialStage, 1);
    }
}

} // namespace vexium
