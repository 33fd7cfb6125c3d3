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
#include "menus/weaponry/WeaponryMenuController.h"
#include "tutorial/TutorialPhraseSave.h"
#include "tutorial/TutorialPhraseService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace vexium;

namespace {

class WeaponryPageScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::WorldSettings settings;
        settings.dataRoot = folder_.Path();
        settings.seed = 5u;
        world_ = std::make_unique<engine::World>(settings);
        world_->Net().SetReachability(save_test::kOffline);
        world_->Clock().SetFixed(startup_test::kLaunchTime);
        TutorialPhraseSave finished;
        finished.tutorialPhrase = 5;
        finished.tutorialSubPhrase = 1;
        SaveLoadService::SaveInformation(*world_, finished, TutorialPhraseService::TutorialPhraseSavePath);
        InstallGame(*world_);
        for (int frame = 0; frame < 1200; ++frame) {
            world_->Step(1.0 / 60.0);
            if (frame > 0 && InitializeManager::I() != nullptr && !InitializeManager::I()->IsLoading()) {
                break;
            }
        }
        world_->StepFrames(5);
    }
    void TearDown() override { world_.reset(); }

    bool Press(const char* name) {
        const bool pressed = engine::ClickButton(*world_, name);
        world_->StepFrames(2);
        return pressed;
    }
    std::string Shown(const char* name) const {
        const engine::Text* const text = engine::FindUi<engine::Text>(*world_, name);
        return text != nullptr ? text->GetText() : "(none)";
    }

    GameInstance game_;
    save_test::TempFolder folder_{"vexium-weaponry-page"};
    std::unique_ptr<engine::World> world_;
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
