#pragma once

#include "menus/tutorial/MenuTutorialStage.h"
#include "tutorial/TutorialTriggerCodes.h"

namespace vexium::controllers::tutorial::stages::menu::stage_four {

// Step 4.1: after the level-5 "Evolve" notice (code 5) the hint points at the evolve button; opening
// the evolve page finishes the step.
class TutorialPhaseFourStageOne : public MenuTutorialStage {
public:
    TutorialPhaseFourStageOne()
        : MenuTutorialStage(TutorialTriggerCodes::EvolveHint, TutorialTriggerCodes::EvolveOpened) {}
};

} // namespace vexium::controllers::tutorial::stages::menu::stage_four
