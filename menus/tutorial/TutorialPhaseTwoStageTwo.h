#pragma once

#include "menus/tutorial/MenuTutorialStage.h"
#include "tutorial/TutorialTriggerCodes.h"

namespace vexium::controllers::tutorial::stages::menu::stage_three {

// Step 3.2: once the weaponry page has unlocked what it can (code 33) the hint points at the
// DoubleWeapon augment; equipping it finishes the step.
class TutorialPhaseTwoStageTwo : public MenuTutorialStage {
public:
    TutorialPhaseTwoStageTwo()
        : MenuTutorialStage(TutorialTriggerCodes::DoubleWeaponHint,
                            TutorialTriggerCodes::DoubleWeaponEquipped) {}
};

} // namespace vexium::controllers::tutorial::stages::menu::stage_three
