#pragma once

#include "core/channels/EventLevelUp.h"
#include "core/channels/IntEventChannelSO.h"
#include "engine/core/Routine.h"
#include "tutorial/TutorialStageBase.h"

#include <memory>
#include <utility>

namespace vexium {

// The first run's last step: a second after it starts the hero shows its tutorial tooltip, and the
// first in-run level-up ends the step, and with it the run's part of the tutorial.
class TutorialPhaseOneStageThree : public TutorialStageBase {
public:
    static constexpr float TooltipDelay = 1.0f;

    void ActivateStage() override;
    void DeactivateStage() override;
    // The level-up channel's listener; how many levels were gained does not matter.
    void FinishStage(const void* sender, int levels);
    void FinishStage();

    // Scene set-up.
    void SetChannels(std::shared_ptr<EventLevelUp> levelUpEvent,
                     std::shared_ptr<IntEventChannelSO> startTutorialEvent) {
        levelUpEvent_ = std::move(levelUpEvent);
        startTutorialEvent_ = std::move(startTutorialEvent);
    }

protected:
    // Hidden with its set (the run's scene left), it stops hearing level-ups as well.
    void OnDisable() override;

private:
    engine::Routine ShowTooltipAfterDelay();
    void StopListening();

    std::shared_ptr<EventLevelUp> levelUpEvent_;
    std::shared_ptr<IntEventChannelSO> startTutorialEvent_;
    engine::RoutineHandle tooltipRoutine_;
};

} // namespace vexium
