// The weaponry page in a window, driven by scripted presses: the page with its equipment panel
// while the slot picker asks for a slot, and the weapon card after an evolve, each kept as a
// screenshot; every text of them keeps inside its box and nothing else is drawn over it.

#include "GameWindow.h"
#include "MenuWindow.h"
#include "RunInWindow.h"
#include "WindowedWorld.h"

#include "data/augments/AugmentsDataController.h"
#include "data/hub/DataController.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/desktop/DrawJournal.h"
#include "engine/desktop/PngFile.h"
#include "engine/ui/UiQueries.h"
#include "menus/weaponry/WeaponryMenuController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

using namespace vexium;
using engine::desktop::DrawJournal;
using engine::desktop::DrawnKind;
using engine::desktop::DrawnThing;

namespace {

class WeaponryWindow : public desktop_test::MenuWindowTest {
protected:
    // The base SetUp may mark the test as skipped, and a skip raised there ends only that
    // function. Without the check the boot would still be tried and its assertion would turn a
    // skip into a failure.
    void SetUp() override {
        MenuWindowTest::SetUp();
        if (!IsSkipped()) {
            ASSERT_TRUE(BootToTheMenu());
        }
    }

    // The frames run even when no button was pressed, so a caller has to assert on the returned
    // value, which was taken before them. Stepping three frames here lets the next Look see the
    // page after the press.
    bool Press(std::string_view name) {
        const bool pressed = engine::ClickButton(World(), name);
        windowed_->Frames(3);
        return pressed;
    }

    static ::testing::AssertionResult Legible(const DrawJournal& journal, std::string_view under, int least) {
        return TextsLegible(journal, under, least);
    }
};

TEST_F(WeaponryWindow, ThePickerEquipsAnAugmentAndTheCardEvolvesTheWeapon) {
    WeaponDataController& weapons = *WeaponDataController::I();
    AugmentsDataController& augments = *AugmentsDataController::I();
    weapons.WeaponEvolvedByLevel(weapons.GetEquippedWeapon().Type, 2, true); // level 3: two open slots
    // A copy, not a reference, so its Level stays at the value before the evolve. The last checks
    // compare against it: from level 3 they expect 4 and the text "Lvl. 4".
    const WeaponVariant weapon = weapons.GetEquippedWeapon();
    // The shards follow the weapon's level, six at level 3. They and the coins are granted before
    // the page opens, ready for the evolve pressed at the end.
    weapons.AddWeaponShard(weapon.Type, 2 * weapon.Level, true);
    DataController::I()->CoinsRewarded(5000, true);
    augments.AugmentEvolvedByLevel(AugmentType::Ricochet, 2, true);
    augments.AugmentEvolvedByLevel(AugmentType::Penetrate, 1, true);
    // Three steps give the "Lvl. 3" read further down, so this count starts from 0, while the
    // weapon above reaches level 3 with two steps.
    augments.AugmentEvolvedByLevel(AugmentType::DoubleWeapon, 3, true);
    // Both open slots are filled, so the third augment has to take the place of one of them.
    weapons.EquipAugment(0, AugmentType::Ricochet);
    weapons.EquipAugment(1, AugmentType::Penetrate);

    ASSERT_TRUE(Press("WeaponryButton"));
    ASSERT_NE(WeaponryMenuController::I(), nullptr);
    WeaponryMenuController::I()->ShowAugmentInfo(augments.GetAugmentByType(AugmentType::DoubleWeapon));
    windowed_->Frames(2);
    const DrawJournal& augmentCard = Look("augment-card.png");
    EXPECT_EQ(TextOf(augmentCard, "AugmentCardStat1Current"), "20%");
    EXPECT_TRUE(Legible(augmentCard, "AugmentCard", 10));
    ASSERT_TRUE(Press("AugmentCardEquip"));
    const DrawJournal& picking = Look("weaponry.png");
    ASSERT_TRUE(TextOf(picking, "AugmentsPickerHint").has_value());
    EXPECT_EQ(TextOf(picking, "AugmentSlot2Locked"), "Lvl 6");
    EXPECT_TRUE(Legible(picking, "WeaponrySlots", 6));
    EXPECT_TRUE(Legible(picking, "AugmentsPicker", 1));

    ASSERT_TRUE(Press("AugmentSlot1"));
    // Slots count from 0, so pressing AugmentSlot1 replaces Penetrate and leaves Ricochet in slot
    // 0.
    EXPECT_EQ(weapons.GetEquippedAugments()[1], AugmentType::DoubleWeapon);
    // Ninety frames at the default step are one and a half seconds of virtual time.
    windowed_->Frames(90);
    const DrawJournal& page = Look("weaponry-equipped.png");
    EXPECT_EQ(TextOf(page, "AugmentSlot1Level"), "Lvl. 3");
    EXPECT_TRUE(Legible(page, "WeaponryPage", 10));

    ASSERT_TRUE(Press("WeaponryWeaponTier"));
    ASSERT_TRUE(Press("WeaponCardEvolve"));
    windowed_->Frames(30);
    EXPECT_EQ(weapons.GetEquippedWeapon().Level, weapon.Level + 1);
    const DrawJournal& card = Look("weapon-card.png");
    EXPECT_EQ(TextOf(card, "WeaponCardLevelText"), "Lvl. " + std::to_string(weapon.Level + 1));
    EXPECT_TRUE(Legible(card, "WeaponCard", 12));
}

} // namespace
