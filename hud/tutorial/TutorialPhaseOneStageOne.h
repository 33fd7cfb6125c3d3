#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "tutorial/TutorialStageBase.h"

namespace vexium {

// The first run's first step: a message over the run. Half a second (of game time) after it
// appears the game slows to a standstill under it; confirming it lets the game speed up again and
// moves the tutorial on.
class TutorialPhaseOneStageOne : public TutorialStageBase {
public:
    // Half a second of play under the message before time slows down.
    static constexpr float SlowDownDelay = 0.5f;

    void ActivateStage() override;
    void DeactivateStage() override;
    // Bound to the message's confirm button.
    void FinishStage();

    // Scene set-up: the message panel with its confirm button.
    void SetTutorialMessage(engine::GameObject& tutorialMessage) { tutorialMessage_ = tutorialMessage; }

private:
    engine::Routine SlowDownAfterDelay();
    void HideMessage();
    void SpeedTimeUp();

    engine::Ref<engine::GameObject> tutorialMessage_;
    engine::RoutineHandle slowDownRoutine_;
};

} // namespace vexium
