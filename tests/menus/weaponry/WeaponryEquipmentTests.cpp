// The weaponry's equipment panel and page: the slots a weapon's level opens, the rating, the shard
// bar, the sort toggle, a tap on an empty slot, the slot picker and the placement animations.

#include "menus/weaponry/WeaponryScreen.h"

#include "core/utilities/ArgumentException.h"
#include "menus/weaponry/EvolveProgress.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace vexium;
using weaponry_test::WeaponryScreen;

namespace {

using Slot = AugmentType;

// Builds the scene name of a slot or of one of its parts: SlotName(1) is "AugmentSlot1", the
// slot's own button and image, and SlotName(1, "Level") is "AugmentSlot1Level".
std::string SlotName(int i, const char* part = "") {
    return "AugmentSlot" + std::to_string(i) + part;
}

TEST(WeaponryEquipment, AWeaponsLevelOpensItsSlotsAndTheClosedOnesNameTheirLevels) {
    struct Case {
        int level;
        int openSlots;
    };
    // The levels sit on and between the steps: 2 is one short of slot 1, 3 just opens it, 8 has
    // passed 3 and 6 but not 9 and so gives three slots, and 15 opens the last.
    for (const Case c : {Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{8, 3}, Case{15, 6}}) {
        SCOPED_TRACE("weapon level " + std::to_string(c.level));
        // A new screen for each case, so no slot state carries over from the level before.
        WeaponryScreen screen;
        // The level is set before Open and no UpdateUI follows, so the expectations rest on what
        // opening the page draws by itself.
        screen.SetEquippedLevel(c.level);
        screen.Open();
        // Slot i from 1 on opens at level 3 * i. The entry for slot 0 is blank because that slot
        // is open in every case, and it is never compared.
        const std::array<std::string, 6> locked = {"", "Lvl 3", "Lvl 6", "Lvl 9", "Lvl 12", "Lvl 15"};
        for (int i = 0; i < 6; ++i) {
            const bool open = i < c.openSlots;
            EXPECT_EQ(screen.ButtonOf(SlotName(i))->Interactable(), open) << "slot " << i;
            // The condition groups as (open || i == 0), so an open slot must have its lock text
            // hidden, which Shown reports as "(none)". At level 8, slot 3 must read "Lvl 9".
            EXPECT_EQ(screen.Shown(SlotName(i, "Locked")), open || i == 0 ? "(none)" : locked[i])
                << "slot " << i;
            EXPECT_EQ(screen.ImageOf(SlotName(i))->SpriteId(), open ? "AugmentNone" : "AugmentClosed");
        }
        EXPECT_EQ(screen.Shown("WeaponryWeaponLevel"), "Lvl. " + std::to_string(c.level));
    }
}

TEST(WeaponryEquipment, AClosedSlotTakesNoTapAndAnIndexOutsideTheSixIsRefused) {
    WeaponryScreen screen;
    screen.SetEquippedLevel(2);
    screen.Open();
    // Slot 1 needs level 3 and the weapon is at 2, so the button is not interactable and the click
    // reports false.
    EXPECT_FALSE(screen.Press(SlotName(1)));
    // Valid indices run from 0 to 5, so 6 is the first one past the end. ADD_FAILURE marks the
    // test failed if the call returns normally; an exception of another type would leave the try
    // block and fail the test as well.
    try {
        screen.Equipment().ShowAugmentInfo(6);
        ADD_FAILURE() << "slot 6 was taken";
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "index");
    }
}

TEST(WeaponryEquipment, TheRatingStepsEveryTenLevelsAndTopsOutAboveFifty) {
    // The panel's steps start after 10; the card's at 10. Past 50 both show the top one, so a weapon
    // of level 60 never keeps the picture of the weapon drawn before it.
    const std::vector<std::array<int, 3>> cases = {{0, 0, 0},  {9, 0, 0},  {10, 0, 1}, {11, 1, 1},
                                                   {20, 1, 2}, {21, 2, 2}, {40, 3, 4}, {50, 4, 4},
                                                   {51, 4, 4}, {90, 4, 4}};
    // The rows agree with (level - 1) / 10 for the panel and level / 10 for the card, both capped
    // at 4. Level 20 gives 19 / 10 = 1 and 20 / 10 = 2, while level 50 gives 4 on the panel and a
    // capped 5 on the card.
    for (const auto& [level, panel, card] : cases) {
        EXPECT_EQ(WeaponryEquipmentController::RatingIndex(level), panel) << "level " << level;
        EXPECT_EQ(WeaponInfoController::RatingIndex(level), card) << "level " << level;
    }
    WeaponryScreen screen;
    screen.SetEquippedLevel(5);
    screen.Open();
    // The picture's number is the rating index plus one: level 5 has index 0 and shows
    // WeaponRating1, level 60 has index 4 and shows WeaponRating5.
    EXPECT_EQ(screen.ImageOf("WeaponryWeaponRating")->SpriteId(), "WeaponRating1");
    screen.SetEquippedLevel(60);
    // The page is already open when the level changes, so the panel is redrawn by hand before its
    // picture is read.
    screen.Equipment().UpdateUI("");
    EXPECT_EQ(screen.ImageOf("WeaponryWeaponRating")->SpriteId(), "WeaponRating5");
}

TEST(WeaponryEquipment, TheShardBarCountsTowardsTheNextEvolve) {
    struct Case {
        int shards;
        int level;
        bool isMax;
        std::string text;
        float fill;
        engine::Color color;
    };
    // At level 0 the next evolve takes 1 shard, at level 3 it takes 6. The fill is shards over
    // that need and stops at 1, so 7/6 is a full bar and 3/6 half of one. At the maximum the bar
    // is full but keeps the colour of a short one.
    const std::vector<Case> cases = {
        {0, 0, false, "0/1", 0.0f, EvolveProgress::kShortFill},
        {7, 3, false, "7/6", 1.0f, EvolveProgress::kEnoughFill},
        {3, 3, false, "3/6", 0.5f, EvolveProgress::kShortFill},
        {1, 0, false, "1/1", 1.0f, EvolveProgress::kEnoughFill},
        {2, 19, true, "MAX", 1.0f, EvolveProgress::kShortFill},
    };
    // The screen lends its world alone here. The bar is put together by hand and the weaponry page
    // is never opened.
    WeaponryScreen screen;
    engine::GameObject& bar = screen.World().CreateGameObject("Bar");
    engine::Text& text = bar.AddComponent<engine::Text>();
    engine::GameObject& fillObject = screen.World().CreateGameObject("Fill", &bar.GetTransform());
    engine::Image& fill = fillObject.AddComponent<engine::Image>();
    engine::GameObject& iconObject = screen.World().CreateGameObject("Icon", &bar.GetTransform());
    engine::Image& icon = iconObject.AddComponent<engine::Image>();
    EvolveProgress& progress = bar.AddComponent<EvolveProgress>();
    // The bar gets a text, a fill and an icon; the two null places are left without an object, and
    // the cases run without them.
    progress.SetSceneObjects({text, fill, nullptr, icon, nullptr});
    // One component serves all cases in turn, so each Enable has to overwrite what the last one
    // left. Going from 7/6 to 3/6 checks that the fill and the colour also go back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        progress.Enable(c.shards, c.level, c.isMax ? "AugmentRicochet" : "", "Shard", c.isMax);
        EXPECT_EQ(text.GetText(), c.text);
        EXPECT_FLOAT_EQ(fill.FillAmount(), c.fill);
        EXPECT_EQ(fill.GetColor(), c.color);
        // The icon belongs to the maxed state: it has to be off for the four counting cases and on
        // for the last.
        EXPECT_EQ(iconObject.ActiveSelf(), c.isMax);
    }
}

TEST(WeaponryEquipment, TheSortToggleNamesTheOrderItSwitchesTo) {
    WeaponryScreen screen;
    std::vector<int> orders;
    // Stands in for the grids' rebuild: it notes the order asked for and reports completion at
    // once. It is set before Open because opening already asks for a list, which is the first 0 in
    // the expected orders. The completion callback may be empty, so it is tested before the call.
    screen.Menu().SetGrids({[&orders](int order, std::function<void()> done) {
                                orders.push_back(order);
                                if (done) {
                                    done();
                                }
                            },
                            nullptr, nullptr});
    screen.Open();
    EXPECT_EQ(screen.Shown("WeaponrySortText"), "By quality");
    EXPECT_TRUE(screen.IsShown("WeaponryGrids"));
    EXPECT_TRUE(screen.Press("WeaponrySort"));
    EXPECT_EQ(screen.Shown("WeaponrySortText"), "By level");
    EXPECT_TRUE(screen.Press("WeaponrySort"));
    EXPECT_EQ(screen.Shown("WeaponrySortText"), "By quality");
    // One request comes from opening and one from each press, so the label "By quality" goes with
    // order 0 and "By level" with order 1.
    EXPECT_EQ(orders, (std::vector<int>{0, 1, 0}));
}

TEST(WeaponryEquipment, AnEmptySlotPointsToTheAugmentsAndPulsesTheirTitle) {
    WeaponryScreen screen;
    screen.Open();
    EXPECT_TRUE(screen.Press(SlotName(0)));
    EXPECT_TRUE(screen.Menu().IsHighlightRunning());
    engine::Text& title = *screen.TextOf("AugmentsGridDividerText");
    float largest = 1.0f;
    // The limit of 120 frames keeps the loop finite if the highlight never stops; the check after
    // the loop then fails. The scale is sampled after every frame, because the pulse is over by
    // the time the loop ends.
    for (int frame = 0; frame < 120 && screen.Menu().IsHighlightRunning(); ++frame) {
        screen.Player().Frames(1);
        largest = std::max(largest, title.GetTransform().LocalScale().x);
    }
    EXPECT_FALSE(screen.Menu().IsHighlightRunning());
    EXPECT_GT(largest, 1.3f);
    EXPECT_FLOAT_EQ(title.GetTransform().LocalScale().x, 1.0f);
    // An empty slot holds no augment to describe, so the tap must not open the card.
    EXPECT_FALSE(screen.AugmentCard().GetGameObject().ActiveSelf());
}

TEST(WeaponryEquipment, OnlyAnAugmentNewlyPutInPlaysItsPlacement) {
    WeaponryScreen screen;
    // Level 3 is the lowest that opens slot 1, the slot this test fills.
    screen.SetEquippedLevel(3);
    screen.Own(AugmentType::Ricochet, 2);
    screen.Open();
    engine::Animator& slot1 = *engine::FindUi<engine::Animator>(screen.World(), SlotName(1));
    // TriggerCount is a running total, so a count that stays at 1 further down means no second
    // placement was started.
    const auto placements = [&slot1] {
        return slot1.TriggerCount(WeaponryEquipmentController::WeaponOrAugmentPlacement);
    };

    // The augment is new to the slot, but the redraw is not told "equip_augment", so it appears
    // without a placement and its level can be read at once.
    screen.Weapons().EquipAugment(1, AugmentType::Ricochet);
    screen.Equipment().UpdateUI("");
    EXPECT_EQ(placements(), 0);
    EXPECT_EQ(screen.Shown(SlotName(1, "Level")), "Lvl. 2");

    // The slot is emptied and redrawn first, so that the panel last drew it empty. The next
    // "equip_augment" then sees a change from None to Ricochet and plays the placement.
    screen.Weapons().EquipAugment(1, AugmentType::None);
    screen.Equipment().UpdateUI("un_equip_augment");
    screen.Weapons().EquipAugment(1, AugmentType::Ricochet);
    screen.Equipment().UpdateUI("equip_augment");
    EXPECT_EQ(placements(), 1);
    EXPECT_EQ(screen.Shown(SlotName(1, "Level")), "(none)"); // shown at the placement's end
    // Fifty frames are enough for the placement to end and bring up the level text.
    screen.Player().Frames(50);
    EXPECT_EQ(screen.Shown(SlotName(1, "Level")), "Lvl. 2");

    screen.Equipment().UpdateUI("equip_augment"); // the same augment again
    EXPECT_EQ(placements(), 1);
}

TEST(WeaponryEquipment, ThePickerLiftsTheOpenSlotsAndTheTappedOneTakesTheAugment) {
    WeaponryScreen screen;
    screen.SetEquippedLevel(3);
    screen.Own(AugmentType::Ricochet, 1);
    screen.Own(AugmentType::Penetrate, 1);
    screen.Open();
    // Slot 0 is filled and slot 1 left empty, so the pick covers an occupied slot, an empty one
    // and, at level 3, a closed slot 2.
    screen.Weapons().EquipAugment(0, AugmentType::Ricochet);
    screen.Equipment().UpdateUI("");

    // Three calls start a pick: the waiting augment is named, the picker is shown and the slots'
    // canvas is raised to the picker's order.
    screen.Picker().SetWaitingAugment(AugmentType::Penetrate);
    screen.Picker().Show(nullptr);
    screen.Equipment().IncreaseAugmentSlotsCanvasLayer();
    const engine::Canvas& slots = *engine::FindUi<engine::Canvas>(screen.World(), "WeaponrySlots");
    EXPECT_EQ(slots.SortingOrder(), WeaponryEquipmentController::kPickerSortingOrder);
    EXPECT_EQ(screen.ImageOf(SlotName(1))->SpriteId(), "AugmentSlotPick");
    EXPECT_EQ(screen.ImageOf(SlotName(2))->SpriteId(), "AugmentClosed");

    // A filled slot is replaced, whatever it held.
    EXPECT_TRUE(screen.Press(SlotName(0)));
    EXPECT_EQ(screen.Slots()[0], AugmentType::Penetrate);
    EXPECT_FALSE(screen.Picker().IsOpen());
    EXPECT_EQ(slots.SortingOrder(), WeaponryEquipmentController::kNormalSortingOrder);
    EXPECT_EQ(screen.ImageOf(SlotName(1))->SpriteId(), "AugmentNone");
    // While picking, the tap is used up by the placement: it neither points to the augments, as on
    // an empty slot, nor opens the card of the one that was there.
    EXPECT_FALSE(screen.Menu().IsHighlightRunning());
    EXPECT_FALSE(screen.AugmentCard().GetGameObject().ActiveSelf());
}

TEST(WeaponryEquipment, TheRedDotsFollowWhatThePlayerCanPayFor) {
    WeaponryScreen screen;
    screen.SetEquippedLevel(1);
    // The augment has level 1 and 2 shards throughout, so the coins alone decide whether the badge
    // shows.
    screen.Own(AugmentType::Ricochet, 1, 2);
    screen.Weapons().EquipAugment(0, AugmentType::Ricochet);
    screen.SetCoins(0);
    screen.Open();
    EXPECT_FALSE(screen.IsShown(SlotName(0, "Badge")));
    screen.SetCoins(screen.Economy().augmentEvolveCoinsPriceMultiplier * 2);
    // The channel is raised by hand so that the badges are judged again with the new coins; twice
    // the price multiplier is enough for this evolve.
    screen.Assets().updateBadgesChannel->RaiseEvent(0);
    EXPECT_TRUE(screen.IsShown(SlotName(0, "Badge")));
}

} // namespace
