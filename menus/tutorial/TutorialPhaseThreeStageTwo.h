#pragma once

#include "menus/tutorial/MenuTutorialStage.h"
#include "tutorial/TutorialTriggerCodes.h"

namespace vexium::controllers::tutorial::stages::menu::stage_two {

// Step 2.2: a player without a lab key is given one, and the hint points at the lab box at once;
// collecting the box's rewards finishes the step.
class TutorialPhaseThreeStageTwo : public MenuTutorialStage {
public:
    static constexpr int kGiftedLabKeys = 1;

    TutorialPhaseThreeStageTwo()
        : MenuTutorialStage(kHintOnActivation, TutorialTriggerCodes::LabBoxCollected) {}

    void ActivateStage() override;
};

} // namespace vexium::controllers::tutorial::stages::menu::stage_two
