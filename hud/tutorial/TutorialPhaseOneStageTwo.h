#pragma once

#include "hud/tutorial/PhaseOneStageTwoConfigSo.h"
#include "tutorial/TutorialStageBase.h"

namespace vexium {

// The first run's second step: a small group of enemies dropped right round the hero; it is done
// as soon as they are placed.
class TutorialPhaseOneStageTwo : public TutorialStageBase {
public:
    void ActivateStage() override;
    void DeactivateStage() override {}
    void FinishStage();

    // Scene set-up.
    void SetConfig(const PhaseOneStageTwoConfigSo& config) { phaseOneStageTwoConfig_ = config; }
    const PhaseOneStageTwoConfigSo& Config() const { return phaseOneStageTwoConfig_; }

private:
    PhaseOneStageTwoConfigSo phaseOneStageTwoConfig_;
};

} // namespace vexium
