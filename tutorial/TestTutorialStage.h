#pragma once

#include "tutorial/TutorialStageBase.h"

namespace vexium {

// A debug stage that only logs "ACTIVATED" and "DEACTIVATED", to watch a stage set switch.
class TestTutorialStage : public TutorialStageBase {
public:
    void ActivateStage() override;
    void DeactivateStage() override;
};

} // namespace vexium
