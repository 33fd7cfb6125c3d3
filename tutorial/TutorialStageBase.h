#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace vexium {

class TutorialStagesController;

// One tutorial step's object in a scene's stage set: it stands for the step (stage, sub-stage) it is
// given, and its set shows it, activates it, deactivates it and hides it as the active step comes
// and goes. Showing and hiding enables and disables its components, so what a stage listens to
// while enabled it hears only while it is the shown stage. When its step is done it calls
// FinishStage(*this) on its set.
class TutorialStageBase : public engine::Component {
public:
    int TutorialStage() const { return tutorialStage_; }
    int TutorialSubStage() const { return tutorialSubStage_; }

    // Stores the set the stage belongs to; the set calls it when it is activated.
    void InitializeStage(TutorialStagesController& stagesController);

    // Called by the set, after showing the object.
    virtual void ActivateStage() = 0;
    // Called by the set, before hiding the object.
    virtual void DeactivateStage() = 0;

    // Scene set-up: the step this object stands for.
    void SetStep(int stage, int subStage) {
        tutorialStage_ = stage;
        tutorialSubStage_ = subStage;
    }

protected:
    // The set this stage belongs to; empty until the set is first activated.
    engine::Ref<TutorialStagesController> tutorialStagesController_;

private:
    int tutorialStage_ = 0;
    int tutorialSubStage_ = 0;
};

} // namespace vexium
