#pragma once

#include "menus/tutorial/MenuTutorialStage.h"
#include "tutorial/TutorialTriggerCodes.h"

namespace vexium::controllers::tutorial::stages::menu::stage_two {

// Step 2.1: once the menu asks for it (code 2) the whole menu dims and the hint points at the store
// button; opening the store finishes the step.
class TutorialPhaseThreeStageOne : public MenuTutorialStage {
public:
    TutorialPhaseThreeStageOne()
        : MenuTutorialStage(TutorialTriggerCodes::StoreHint, TutorialTriggerCodes::StoreOpened) {}

    // Scene set-up.
    void SetWholeShadow(engine::GameObject& wholeShadow) { SetShadow(wholeShadow); }
};

} // namespace vexium::controllers::tutorial::stages::menu::stage_two
