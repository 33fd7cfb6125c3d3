// The augment card: its stats now and next, its top level, the two equip paths with the slot picker,
// taking an augment out, the evolve and its refusals; and the info list of the equipped augments.

#include "menus/weaponry/WeaponryScreen.h"

#include "core/utilities/TierColor.h"
#include "menus/weaponry/WeaponryInfoListItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vexium;
using weaponry_test::WeaponryScreen;

namespace {

TEST(AugmentCard, ShowsTheStatsNowAndAtTheNextLevel) {
    WeaponryScreen screen;
    screen.Own(AugmentType::DoubleWeapon, 1); // base 10, 5 a level, a share
    screen.Open();
    screen.Menu().ShowAugmentInfo(screen.Augments().GetAugmentByType(AugmentType::DoubleWeapon));
    // The first level adds nothing to the base: 10 + 5 * (1 - 1) = 10 now, and 10 + 5 * (2 - 1) =
    // 15 at level 2.
    EXPECT_EQ(screen.Shown("AugmentCardStat1Current"), "10%");
    EXPECT_EQ(screen.Shown("AugmentCardStat1Next"), "15%");
    EXPECT_EQ(screen.Shown("AugmentCardLevel"), "Lvl. 1");
    EXPECT_EQ(screen.Shown("AugmentCardClassText"), "Class: Destruction");
    EXPECT_FALSE(screen.IsShown("AugmentCardStat2")); // a single stat
    // From level 1 the evolve asks for 2 shards, with none owned yet, and for (1 + 1) times the
    // coin multiplier. The multiplier is read from the economy, so retuning it doesn't break the
    // test.
    EXPECT_EQ(screen.Shown("AugmentCardShardsCount"), "0/2");
    EXPECT_EQ(screen.AugmentCard().RequiredCoins(), screen.Economy().augmentEvolveCoinsPriceMultiplier * 2);
    EXPECT_TRUE(screen.IsShown("AugmentCardEquip"));
    EXPECT_FALSE(screen.IsShown("AugmentCardUnEquip"));

    // A copy by value: it still holds level 1 after the Own below, so the augment is fetched again
    // before the card is filled a second time.
    const AugmentVariant top = screen.Augments().GetAugmentByType(AugmentType::DoubleWeapon);
    screen.Own(AugmentType::DoubleWeapon, top.MaxLevel);
    screen.Menu().ShowAugmentInfo(screen.Augments().GetAugmentByType(AugmentType::DoubleWeapon));
    EXPECT_EQ(screen.Shown("AugmentCardLevel"), "Lvl. MAX");
    EXPECT_EQ(screen.Shown("AugmentCardShardsCount"), "MAX");
    EXPECT_FALSE(screen.IsShown("AugmentCardStat1Next"));
    EXPECT_FALSE(screen.IsShown("AugmentCardStat1Arrow"));
    EXPECT_FALSE(screen.IsShown("AugmentCardEvolve"));
    screen.AugmentCard().Evolve(); // the button is hidden; a call still changes nothing
    EXPECT_EQ(screen.Augments().GetAugmentByType(AugmentType::DoubleWeapon).Level, top.MaxLevel);
}

// The filled slot sits between the two empty ones, so an equip that went behind the last used slot
// would land in slot 2 and fail here.
TEST(AugmentCard, FromTheGridItGoesIntoTheFirstEmptySlot) {
    WeaponryScreen screen;
    // At level 3 the open slots are 0 and 1, as the picker test below relies on; the higher level
    // is there to bring slot 2 into the choice.
    screen.SetEquippedLevel(6);
    screen.Own(AugmentType::Ricochet, 1);
    screen.Own(AugmentType::Penetrate, 1);
    screen.Weapons().EquipAugment(1, AugmentType::Ricochet); // slots 0 and 2 empty
    screen.Open();
    screen.Menu().ShowAugmentInfo(screen.Augments().GetAugmentByType(AugmentType::Penetrate));
    EXPECT_TRUE(screen.Press("AugmentCardEquip"));
    EXPECT_EQ(screen.Slots()[0], AugmentType::Penetrate);
    EXPECT_EQ(screen.Slots()[2], AugmentType::None);
    EXPECT_FALSE(screen.IsShown("AugmentCard"));
    EXPECT_EQ(screen.ImageOf("AugmentSlot0Augment")->SpriteId(), "AugmentPenetrate");
}

// Opened through a slot, the card remembers that slot's index and offers taking out where the
// grid's card offers equipping. The press on UnEquip names no slot, so the remembered index, 1
// here, is what ties it to the right one.
TEST(AugmentCard, FromASlotItGoesBackThereAndComesOutOfIt) {
    WeaponryScreen screen;
    screen.SetEquippedLevel(3);
    screen.Own(AugmentType::Ricochet, 2);
    screen.Weapons().EquipAugment(1, AugmentType::Ricochet);
    screen.Open();
    EXPECT_TRUE(screen.Press("AugmentSlot1"));
    ASSERT_TRUE(screen.IsShown("AugmentCard"));
    EXPECT_EQ(screen.AugmentCard().SlotIndex(), 1);
    EXPECT_TRUE(screen.IsShown("AugmentCardUnEquip"));
    EXPECT_FALSE(screen.IsShown("AugmentCardEquip"));
    EXPECT_TRUE(screen.Press("AugmentCardUnEquip"));
    EXPECT_EQ(screen.Slots()[1], AugmentType::None);
    EXPECT_FALSE(screen.IsShown("AugmentCard"));
    EXPECT_FALSE(screen.IsShown("AugmentSlot1Augment"));
}

TEST(AugmentCard, WithEveryOpenSlotFullThePickerAsksForOneAndDismissingItBringsTheCardBack) {
    WeaponryScreen screen;
    screen.SetEquippedLevel(3);
    screen.Own(AugmentType::Ricochet, 1);
    screen.Own(AugmentType::Penetrate, 1);
    // Level 4, unlike the level 1 of the other two, lets the level text tell that the card that
    // comes back after the dismissal is still the one of this augment.
    screen.Own(AugmentType::Knuckles, 4);
    screen.Weapons().EquipAugment(0, AugmentType::Ricochet);
    screen.Weapons().EquipAugment(1, AugmentType::Penetrate);
    screen.Open();
    const AugmentVariant knuckles = screen.Augments().GetAugmentByType(AugmentType::Knuckles);

    screen.Menu().ShowAugmentInfo(knuckles);
    // Slots 0 and 1 are both taken, so the press equips nothing yet: the card gives way to the
    // picker, and the slots change once one is chosen.
    EXPECT_TRUE(screen.Press("AugmentCardEquip"));
    EXPECT_TRUE(screen.Picker().IsOpen());
    EXPECT_FALSE(screen.IsShown("AugmentCard"));
    EXPECT_TRUE(screen.Press("AugmentsPickerShadow"));
    EXPECT_FALSE(screen.Picker().IsOpen());
    EXPECT_TRUE(screen.IsShown("AugmentCard"));
    EXPECT_EQ(screen.AugmentCard().Augment(), knuckles);
    EXPECT_EQ(screen.Shown("AugmentCardLevel"), "Lvl. 4");
    // Dismissing the picker must leave both slots as they were; the choice was called off, not
    // made.
    EXPECT_EQ(screen.Slots()[0], AugmentType::Ricochet);
    EXPECT_EQ(screen.Slots()[1], AugmentType::Penetrate);

    // Asked again, a tap on slot 1 takes it in place of what it held.
    EXPECT_TRUE(screen.Press("AugmentCardEquip"));
    // The same button opened the card in the test above. While the picker is open, a tap on it
    // chooses the slot instead, and the Penetrate it held is replaced without being taken out
    // first.
    EXPECT_TRUE(screen.Press("AugmentSlot1"));
    EXPECT_EQ(screen.Slots()[1], AugmentType::Knuckles);
    EXPECT_EQ(screen.Slots()[0], AugmentType::Ricochet);
    EXPECT_FALSE(screen.Picker().IsOpen());
    EXPECT_FALSE(screen.IsShown("AugmentCard"));
    // The slots' canvas has to be back at its normal order once the picker is done, or it would
    // stay out of its place among the menu's other canvases.
    EXPECT_EQ(engine::FindUi<engine::Canvas>(screen.World(), "WeaponrySlots")->SortingOrder(),
              WeaponryEquipmentController::kNormalSortingOrder);
}

TEST(AugmentCard, EvolvingSpendsItsPriceAndTheCardStaysOpenOnTheNewLevel) {
    WeaponryScreen screen;
    // Level 2 asks for 4 shards, so 5 leave 1, and for (2 + 1) times the multiplier in coins. The
    // purse holds exactly that price, which also checks that a balance equal to the price is
    // enough.
    screen.Own(AugmentType::DoubleWeapon, 2, 5);
    const int price = screen.Economy().augmentEvolveCoinsPriceMultiplier * 3;
    screen.SetCoins(price);
    screen.Open();
    screen.Menu().ShowAugmentInfo(screen.Augments().GetAugmentByType(AugmentType::DoubleWeapon));
    EXPECT_TRUE(screen.Press("AugmentCardEvolve"));
    const AugmentVariant evolved = screen.Augments().GetAugmentByType(AugmentType::DoubleWeapon);
    EXPECT_EQ(evolved.Level, 3);
    EXPECT_EQ(evolved.ShardsAmount, 1);
    EXPECT_EQ(screen.Player().Hub().Progress().CurrentCoinsAmount, 0);
    EXPECT_EQ(screen.Shown("AugmentCardLevel"), "Lvl. 3");
    // Level 3 by the same rule as above: 10 + 5 * (3 - 1) = 20.
    EXPECT_EQ(screen.Shown("AugmentCardStat1Current"), "20%");
    EXPECT_TRUE(screen.IsShown("AugmentCardUpgrade"));
    // The upgrade effect is up right after the evolve and must be gone by itself within 60 frames,
    // while the card under it stays.
    screen.Player().Frames(60);
    EXPECT_FALSE(screen.IsShown("AugmentCardUpgrade"));
    EXPECT_TRUE(screen.IsShown("AugmentCard"));

    // Short of both: nothing is spent.
    screen.AugmentCard().Evolve();
    // One shard and no coins are left. The whole variant is compared, so a change of the level or
    // of the shards would both show.
    EXPECT_EQ(screen.Augments().GetAugmentByType(AugmentType::DoubleWeapon), evolved);
}

TEST(WeaponryInfo, ListsTheEquippedAugmentsInSlotOrderOrSaysThereAreNone) {
    WeaponryScreen screen;
    screen.SetEquippedLevel(6);
    screen.Open();
    EXPECT_TRUE(screen.Press("WeaponryInfoButton"));
    EXPECT_EQ(screen.Info().InfoItemsCount(), 0);
    EXPECT_TRUE(screen.IsShown("WeaponryInfoEmpty"));

    screen.Own(AugmentType::Ricochet, 1);
    screen.Own(AugmentType::Shield, 1);
    // Slot 2 is filled before slot 0, so a list in the order of equipping would put Ricochet first
    // and fail the comparison of the titles.
    screen.Weapons().EquipAugment(2, AugmentType::Ricochet);
    screen.Weapons().EquipAugment(0, AugmentType::Shield);
    // Closed and opened again, so the rows counted next come from a fill made after the two
    // equips.
    EXPECT_TRUE(screen.Press("WeaponryInfoClose"));
    EXPECT_TRUE(screen.Press("WeaponryInfoButton"));
    EXPECT_EQ(screen.Info().InfoItemsCount(), 2);
    EXPECT_FALSE(screen.IsShown("WeaponryInfoEmpty"));
    std::vector<std::string> titles;
    for (const WeaponryInfoListItem* row : screen.World().FindObjectsOfType<WeaponryInfoListItem>()) {
        // The search can also return rows that are switched off; these must not count as listed.
        if (row->GetGameObject().ActiveInHierarchy()) {
            titles.push_back(row->GetGameObject()
                                 .GetTransform()
                                 .Find("InfoRowTitle")
                                 ->GetGameObject()
                                 .GetComponent<engine::Text>()
                                 ->GetText());
        }
    }
    const AugmentVariant shield = screen.Augments().GetAugmentByType(AugmentType::Shield);
    const AugmentVariant ricochet = screen.Augments().GetAugmentByType(AugmentType::Ricochet);
    // The titles are compared in the order the search returned the rows, without sorting, since
    // the order is what is being tested: slot 0's Shield, then slot 2's Ricochet.
    EXPECT_EQ(titles,
              (std::vector<std::string>{
                  "<color=" + TierColor::GetTierColor(shield.Tier) + ">" + shield.Name + "</color>",
                  "<color=" + TierColor::GetTierColor(ricochet.Tier) + ">" + ricochet.Name + "</color>"}));
}

} // namespace
