#pragma once

#include "menus/tutorial/MenuTutorialStage.h"
#include "tutorial/TutorialTriggerCodes.h"

namespace vexium::controllers::tutorial::stages::menu::stage_three {

// Step 3.1: tops up the Pistol's and the DoubleWeapon augment's shards, so that the weaponry page
// unlocks the augment, and announces the weaponry page; the end of that notice (code 31) shows the
// hint at the weaponry button, and opening weaponry finishes the step.
class TutorialPhaseTwoStageOne : public MenuTutorialStage {
public:
    // A Pistol at or below this many shards is given kGiftedPistolShards.
    static constexpr int kPistolShardsLimit = 1;
    static constexpr int kGiftedPistolShards = 2;
    // A DoubleWeapon augment at or below this many shards is given kGiftedDoubleWeaponShards.
    static constexpr int kDoubleWeaponShardsLimit = 2;
    static constexpr int kGiftedDoubleWeaponShards = 3;

    TutorialPhaseTwoStageOne()
        : MenuTutorialStage(TutorialTriggerCodes::WeaponryHint, TutorialTriggerCodes::WeaponryOpened) {}

    void ActivateStage() override;
};

} // namespace vexium::controllers::tutorial::stages::menu::stage_three
