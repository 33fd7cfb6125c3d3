// The weaponry page in the menu as the game composes it, headless, driven by scripted presses: the
// player opens the page, evolves the equipped weapon on its card, and puts an augment into a slot
// through the slot picker.

#include "composition/GameInstaller.h"
#include "core/SaveTestSupport.h"
#include "core/saving/SaveLoadService.h"
#include "core/services/GameInstance.h"
#include "data/augments/AugmentsDataController.h"
#include "data/hub/DataController.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "flow/InitializeManager.h"
#include "flow/StartupTestSupport.h"
#include "menus/MenuPageIndex.h"
#include "menus/notenough/NotEnoughResources.h"
#include "menus/weaponry/WeaponryMenuController.h"
#include "tutorial/TutorialPhraseSave.h"
#include "tutorial/TutorialPhraseService.h"

#include "ReturningPlayerMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace vexium;

namespace {

class WeaponryPageScene : public composition_test::ReturningPlayerMenu {
protected:
    WeaponryPageScene() : ReturningPlayerMenu("vexium-weaponry-page", 5u) {}

    bool Press(const char* name) {
        const bool pressed = engine::ClickButton(*world_, name);
        world_->StepFrames(2);
        return pressed;
    }
    std::string Shown(const char* name) const {
        const engine::Text* const text = engine::FindUi<engine::Text>(*world_, name);
        return text != nullptr ? text->GetText() : "(none)";
    }
};

TEST_F(WeaponryPageScene, PressesEvolveTheWeaponAndPutAnAugmentInThroughThePicker) {
    WeaponDataController& weapons = *WeaponDataController::I();
    AugmentsDataController& augments = *AugmentsDataController::I();
    const WeaponVariant before = weapons.GetEquippedWeapon();
    weapons.AddWeaponShard(before.Type, 2 * before.Level, true);
    DataController::I()->CoinsRewarded(5000, true);

    ASSERT_TRUE(Press("WeaponryButton"));
    ASSERT_NE(WeaponryMenuController::I(), nullptr);
    EXPECT_EQ(Shown("WeaponryWeaponLevel"), "Lvl. " + std::to_string(before.Level));
    EXPECT_EQ(Shown("WeaponrySortText"), "By quality");

    ASSERT_TRUE(Press("WeaponryWeaponTier"));
    EXPECT_EQ(Shown("WeaponCardTitle"), before.Name);
    ASSERT_TRUE(Press("WeaponCardEvolve"));
    EXPECT_EQ(weapons.GetEquippedWeapon().Level, before.Level + 1);
    EXPECT_EQ(Shown("WeaponCardLevelText"), "Lvl. " + std::to_string(before.Level + 1));
    EXPECT_EQ(Shown("WeaponryWeaponLevel"), "Lvl. " + std::to_string(before.Level + 1));
    // The shards went on that evolve: the next one asks for more and leads to the store.
    ASSERT_TRUE(Press("WeaponCardEvolve"));
    EXPECT_EQ(weapons.GetEquippedWeapon().Level, before.Level + 1);
    ASSERT_NE(NotEnoughResources::I(), nullptr);
    EXPECT_TRUE(NotEnoughResources::I()->IsShown());
    EXPECT_EQ(Shown("Message"), "You need more shards.");
    ASSERT_TRUE(Press("ResourcesCloseButton"));
    ASSERT_TRUE(Press("WeaponCardClose"));

    // Slot 0 holds an augment already, so a grid augment's card asks for a slot.
    augments.AugmentEvolvedByLevel(AugmentType::Ricochet, 1, true);
    augments.AugmentEvolvedByLevel(AugmentType::Knuckles, 1, true);
    weapons.EquipAugment(0, AugmentType::Ricochet);
    for (int slot = 1; slot < 6; ++slot) {
        if (weapons.GetEquippedAugments()[static_cast<std::size_t>(slot)] == AugmentType::None) {
            weapons.EquipAugment(slot, AugmentType::Shield);
        }
    }
    WeaponryMenuController::I()->ShowAugmentInfo(augments.GetAugmentByType(AugmentType::Knuckles));
    world_->StepFrames(2);
    ASSERT_TRUE(Press("AugmentCardEquip"));
    EXPECT_TRUE(engine::FindUi<engine::Button>(*world_, "AugmentsPickerShadow") != nullptr);
    ASSERT_TRUE(Press("AugmentSlot0"));
    EXPECT_EQ(weapons.GetEquippedAugments()[0], AugmentType::Knuckles);
    EXPECT_EQ(engine::FindUi<engine::Button>(*world_, "AugmentsPickerShadow"), nullptr);
    world_->StepSeconds(1.5);
    EXPECT_EQ(Shown("AugmentSlot0Level"), "Lvl. 1");
}

} // namespace
