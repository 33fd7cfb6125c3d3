#pragma once

#include "core/collections/GenericDictionary.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "tutorial/TutorialStageBase.h"
#include "tutorial/TutorialStageEvent.h"

#include <utility>
#include <vector>

namespace vexium {

class TutorialControlService;

// One scene's set of tutorial stages: it shows exactly the stage object that stands for the active
// tutorial step (none when the set has no object for it) and moves the tutorial on when that object
// reports itself finished. Its scene's binding activates it each time the scene becomes the active
// scene and hides its object otherwise, which stops it following the step.
//
//     TutorialStages (this)
//       <stage objects>   one per step, hidden unless their step is active
class TutorialStagesController : public engine::Component {
public:
    using StagesByNumber = GenericDictionary<int, std::vector<engine::Ref<TutorialStageBase>>>;

    // Binds the set to the tutorial control service: hands every stage this set, hides them all,
    // shows the stage of the active step and follows the step from then on.
    void Activate();

    // A stage object is done. Ignored unless it is the stage shown now; otherwise the next step is the
    // set's object with the next sub-stage of the same stage, else the first object of the next
    // stage, else the next stage's first sub-stage, and the control service records it.
    void FinishStage(TutorialStageBase* finishedStage);

    // The stage object last activated; it stays after it was deactivated for a step the set has no
    // object for.
    TutorialStageBase* ActiveStage() const { return activeTutorialStage_.Get(); }

    // Scene set-up: key = stage number, value = that stage's objects in order.
    void SetTutorialStages(StagesByNumber tutorialStages) { tutorialStages_ = std::move(tutorialStages); }

protected:
    void OnDisable() override;

private:
    void TutorialActiveStageChanged(const TutorialStageEvent& stageEvent);
    TutorialStageBase* FindStage(int stageIndex, int stageSubIndex) const;
    void ChangeActiveTutorialStage(TutorialStageBase* newStageToActivate);

    StagesByNumber tutorialStages_;
    engine::Ref<TutorialControlService> tutorialControlService_;
    engine::Ref<TutorialStageBase> activeTutorialStage_;
    // Whether activeTutorialStage_ is shown now, not merely the last one shown.
    bool activeStageShown_ = false;
};

} // namespace vexium
