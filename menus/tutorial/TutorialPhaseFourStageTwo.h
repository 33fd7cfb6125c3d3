#pragma once

#include "menus/tutorial/MenuTutorialStage.h"
#include "tutorial/TutorialTriggerCodes.h"

namespace vexium::controllers::tutorial::stages::menu::stage_four {

// Step 4.2: the evolve page is open, so the hint points at the first perk at once; taking it
// finishes the step and with it the tutorial.
class TutorialPhaseFourStageTwo : public MenuTutorialStage {
public:
    TutorialPhaseFourStageTwo()
        : MenuTutorialStage(kHintOnActivation, TutorialTriggerCodes::FirstPerkTaken) {}

    void ActivateStage() override { ShowHint(); }
};

} // namespace vexium::controllers::tutorial::stages::menu::stage_four
