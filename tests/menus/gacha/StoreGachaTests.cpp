// The store's shard boxes in the composed menu: bought with gems, keys or an ad, drawn, revealed and
// collected; rerolled by ad; opened five or ten in a row by a combo; the tutorial's first box; and a
// box that would hold nothing is not sold.

#include "menus/StoreGame.h"

#include "data/augments/AugmentsDataController.h"
#include "data/hub/DataController.h"
#include "data/store/StoreDataController.h"
#include "data/tasks/DailyWeeklyTasksDataController.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/platform/Log.h"
#include "menus/gacha/GachaDraw.h"
#include "menus/gacha/GachaOpeningController.h"
#include "menus/gacha/StoreGachaComboController.h"
#include "menus/gacha/StoreGachaController.h"
#include "online/platform/RemoteSettingsProvider.h"
#include "popups/RewardToShardHelper.h"
#include "tutorial/TutorialTriggerCodes.h"
#include "tutorial/TutorialTriggerEvent.h"

#include <algorithm>
#include <numeric>
#include <vector>

using namespace vexium;

namespace {

// Buys and opens shard boxes in the running menu: a button press pays, the controllers draw and
// show a box, the reveal plays, and the collect credits the shards. The tests compare gems, keys,
// opened boxes and held shards before and after. Expected amounts are worked out from the store
// settings and the drawn tier, so most tests hold whatever the draw gives. The store page has to
// be open before its buttons are pressed, and the reveal has to run before the collect button is.
int TotalShards(const std::vector<RewardWithAmount>& box) {
    return std::accumulate(box.begin(), box.end(), 0,
                           [](int sum, const RewardWithAmount& slot) { return sum + slot.amount; });
}

// Every shard the player was credited, weapons' and augments': a locked item's first shard
// unlocks it and is counted by its unlock.
int HeldShards() {
    int held = 0;
    for (const WeaponVariant& weapon : WeaponDataController::I()->Progress().WeaponList) {
        // The extra 1 makes up for the shard spent on unlocking: a locked weapon that wins 3 ends
        // unlocked with 2 left, and 2 + 1 is again 3. Shards spent on later levels are not
        // counted, so the sum is meant for differences with no upgrade in between.
        held += weapon.ShardsAmount + (weapon.Level > 0 ? 1 : 0);
    }
    for (const AugmentVariant& augment : AugmentsDataController::I()->Progress().AugmentsList) {
        held += augment.ShardsAmount + (augment.Level > 0 ? 1 : 0);
    }
    return held;
}

// The shards a box of that budget holds at each tier: one per item, then one more per shard price.
int ExpectedShards(int items, int budget, ItemTier tier) {
    const int price = GachaDraw::ShardPrice(tier);
    const int extra = budget - items * price;
    // With two items, a budget of 100 and a price of 10, 80 is left and gives 8 extras, 10 in all.
    // At a price of 80 the remainder is -60, below the price, so the box keeps its one shard per
    // item.
    return items + (extra >= price ? extra / price : 0);
}

// A running count in the daily tasks' progress, so the tests compare it with its value from before
// the purchase.
int OpenedBoxes() {
    return DailyWeeklyTasksDataController::I()->Progress().DailyOpenLootBoxes;
}

class StoreGacha : public store_test::StoreGame {
protected:
    // Looks the controller up on each call and takes the first one, so the menu must be composed
    // before this is used.
    GachaOpeningController& Opening() { return *world_->FindObjectsOfType<GachaOpeningController>().front(); }
    StoreGachaController& Gacha() { return *StoreGachaController::I(); }
    // Prices and budgets come from the settings in force, so the tests follow a changed price
    // without being edited.
    const StoreSettings& Settings() const { return RemoteSettingsProvider::GetStoreSettings(); }
    // The reveal: a second, then 0.3 s per reward.
    void Reveal() { world_->StepSeconds(3.0); }
};

TEST_F(StoreGacha, ALabBoxForGemsIsDrawnRevealedAndCollected) {
    ASSERT_TRUE(OpenStore());
    // Adds the full price to whatever the player already has, so the purchase cannot fail for lack
    // of gems.
    DataController::I()->GemsRewarded(Settings().gachaPrices.lab, true);
    const int gems = DataController::I()->Progress().CurrentGemsAmount;
    const int held = HeldShards();
    const int opened = OpenedBoxes();

    ASSERT_TRUE(Click("LabByGem"));
    // The payment and the opened box count are both settled by the press, before the reveal or the
    // collect.
    EXPECT_EQ(DataController::I()->Progress().CurrentGemsAmount, gems - Settings().gachaPrices.lab);
    ASSERT_TRUE(Opening().IsOpen());
    EXPECT_TRUE(IsShown("GachaLabChest"));
    EXPECT_FALSE(IsShown("GachaSecretChest"));
    EXPECT_FALSE(IsShown("GachaActions")) << "the actions wait for the reveal";
    EXPECT_EQ(OpenedBoxes(), opened + 1);

    // Taken as a copy, because the amounts are needed again after the collect has closed the box.
    const std::vector<RewardWithAmount> box = Opening().Rewards();
    EXPECT_LE(box.size(), 2u);
    // The expected total uses the number of items actually drawn, as the box may hold fewer than
    // two and then has more budget left for extras.
    EXPECT_EQ(TotalShards(box),
              ExpectedShards(static_cast<int>(box.size()), Settings().gachaValues.lab, Gacha().CurrentTier()))
        << "tier " << static_cast<int>(Gacha().CurrentTier());
    Reveal();
    EXPECT_EQ(Opening().ShownRewards().size(), box.size());
    EXPECT_EQ(Shown("GachaRerollsLeft"), "Available: x2");

    ASSERT_TRUE(Click("GachaCollectButton"));
    EXPECT_FALSE(Opening().IsOpen());
    EXPECT_EQ(HeldShards(), held + TotalShards(box));
    // The second press finds no button to take it, and the held shards confirm that nothing was
    // credited twice.
    EXPECT_FALSE(Click("GachaCollectButton")) << "collected once";
    EXPECT_EQ(HeldShards(), held + TotalShards(box));
}

TEST_F(StoreGacha, ShortOfGemsNothingIsSpentOrOpened) {
    ASSERT_TRUE(OpenStore());
    // Empties the purse first and then gives one gem less than the price, the closest amount that
    // must still be refused.
    DataController::I()->GemsSpend(DataController::I()->Progress().CurrentGemsAmount);
    DataController::I()->GemsRewarded(Settings().gachaPrices.secret - 1, true);
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    ASSERT_TRUE(Click("SecretByGem"));
    EXPECT_FALSE(Opening().IsOpen());
    EXPECT_EQ(DataController::I()->Progress().CurrentGemsAmount, Settings().gachaPrices.secret - 1);
    EXPECT_EQ(Shown("NotEnoughText"), "Not enough Gems");
}

TEST_F(StoreGacha, AKeyOpensItsBoxAndTheKeyFaceShowsWhileKeysAreLeft) {
    // The key is there before the page opens, so its first showing already has the key button in
    // place of the gem button.
    StoreDataController::I()->SecretKeysRewarded(1, true);
    ASSERT_TRUE(OpenStore());
    EXPECT_TRUE(IsShown("SecretByKey"));
    EXPECT_FALSE(IsShown("SecretByGem"));
    EXPECT_EQ(Shown("SecretByKeyText"), "1/1");
    EXPECT_TRUE(IsShown("SecretKeyBadge"));
    const int gems = DataController::I()->Progress().CurrentGemsAmount;

    ASSERT_TRUE(Click("SecretByKey"));
    EXPECT_EQ(StoreDataController::I()->Progress().CurrentSecretKeys, 0);
    // The gems stay as they were: a key pays for the whole box.
    EXPECT_EQ(DataController::I()->Progress().CurrentGemsAmount, gems);
    ASSERT_TRUE(Opening().IsOpen());
    EXPECT_TRUE(IsShown("GachaSecretChest"));
    EXPECT_EQ(TotalShards(Opening().Rewards()),
              ExpectedShards(static_cast<int>(Opening().Rewards().size()), Settings().gachaValues.secret,
                             Gacha().CurrentTier()));
    EXPECT_FALSE(IsShown("SecretByKey")) << "the store was refreshed";
    EXPECT_TRUE(IsShown("SecretByGem"));
}

// The whole road of an ad box: the ad plays, the lab ad is locked for a day, and the box offers two
// rerolls, each a new draw of the same size whose first slot holds legendary shards.
TEST_F(StoreGacha, AnAdBoxOffersTwoRerollsEachWithALegendaryFirstSlot) {
    ASSERT_TRUE(OpenStore());
    ASSERT_TRUE(IsShown("LabByAd"));
    ASSERT_TRUE(Click("LabByAd"));
    // The box opens when the ad has finished, not on the press, so its time has to pass before the
    // opening is checked.
    world_->StepSeconds(3.0); // the stand-in ad's play
    ASSERT_TRUE(Opening().IsOpen());
    EXPECT_FALSE(StoreDataController::I()->Progress().LabAdAvailable);
    EXPECT_FALSE(IsShown("LabByAd"));
    Reveal();
    EXPECT_EQ(Shown("GachaRerollsLeft"), "Available: x2");
    // Taken while the first box is shown but not collected. It is the base for both rerolls and
    // for the final collect.
    const int held = HeldShards();

    // The values are the rerolls left after each round: the first leaves 1 and keeps the button,
    // the second leaves 0 and hides it.
    for (const int left : {1, 0}) {
        ASSERT_TRUE(Click("GachaRerollButton"));
        world_->StepSeconds(3.0);
        ASSERT_TRUE(Opening().IsOpen());
        // Fetched again in each round, since the reroll has put a new box in place of the one
        // before.
        const std::vector<RewardWithAmount>& box = Opening().Rewards();
        ASSERT_FALSE(box.empty());
        EXPECT_LE(box.size(), 2u);
        // A weapon shard and an augment shard are looked up in different controllers, so the kind
        // has to be known before the tier can be read.
        const bool weapon = RewardToShardHelper::IsWeaponShard(box[0].type);
        const ItemTier tier =
            weapon ? WeaponDataController::I()
                         ->GetWeaponByType(RewardToShardHelper::WeaponRewardShardToAugmentType(box[0].type))
                         .Tier
                   : AugmentsDataController::I()
                         ->GetAugmentByType(RewardToShardHelper::AugmentRewardShardToAugmentType(box[0].type))
                         .Tier;
        EXPECT_EQ(tier, ItemTier::Legendary);
        EXPECT_GE(box[0].amount, 1);
        EXPECT_LE(box[0].amount, 4);
        Reveal();
        EXPECT_EQ(Shown("GachaRerollsLeft"), "Available: x" + std::to_string(left));
        EXPECT_EQ(IsShown("GachaRerollButton"), left > 0);
    }
    EXPECT_EQ(HeldShards(), held) << "a rerolled box is not credited";
    // Calls the ad's answer directly when no reroll is left. The count must stay at 0 and not drop
    // below it.
    StoreGachaController::AdWatchedByRerollCallback();
    EXPECT_EQ(Gacha().AvailableRerolls(), 0) << "a late answer rerolls nothing";
    const std::vector<RewardWithAmount> last = Opening().Rewards();
    ASSERT_TRUE(Click("GachaCollectButton"));
    // Of the three boxes drawn, the last alone reaches the player.
    EXPECT_EQ(HeldShards(), held + TotalShards(last));
}

// A x10 combo spends its price once and opens ten secret boxes, each after the one before was
// collected, without rerolls; the combo that ends the count holds the promised legendary shard.
TEST_F(StoreGacha, ACombosBoxesOpenOneAfterAnotherAndTheEndOfTheCountHoldsALegendary) {
    ASSERT_TRUE(OpenStore());
    StoreGachaComboController& combo = *world_->FindObjectsOfType<StoreGachaComboController>().front();
    EXPECT_EQ(
        Shown("ComboDescription"),
        "Guaranteed <color=#FFE051>Legendary shard</color> within next <color=#31e723>40</color> draws");
    // Pays for both combos of this test at once, so the second is not refused.
    DataController::I()->GemsRewarded(Settings().comboPrices.x10Combo * 2, true);
    const int gems = DataController::I()->Progress().CurrentGemsAmount;
    const int opened = OpenedBoxes();

    ASSERT_TRUE(Click("X10Combo"));
    EXPECT_EQ(DataController::I()->Progress().CurrentGemsAmount, gems - Settings().comboPrices.x10Combo);
    // The whole combo is taken off the count at the purchase: 40 - 10 = 30, before its first box
    // is collected.
    EXPECT_EQ(StoreDataController::I()->Progress().ComboCounter, 30);
    // -1 means that no box of this combo carries the promised shard.
    EXPECT_EQ(combo.LegendaryBox(), -1) << "40 draws are more than 10";
    for (int box = 0; box < StoreGachaComboController::kLargeCombo; ++box) {
        ASSERT_TRUE(Opening().IsOpen()) << "box " << box;
        EXPECT_TRUE(IsShown("GachaSecretChest"));
        Reveal();
        EXPECT_FALSE(IsShown("GachaRerollButton")) << "combo boxes offer no reroll";
        // Ten idle frames without a collect. If the combo moved on by itself, the opened count on
        // the next line would be one too high.
        world_->StepFrames(10);
        EXPECT_EQ(OpenedBoxes(), opened + box + 1) << "the next box waits for the collect";
        ASSERT_TRUE(Click("GachaCollectButton"));
    }
    // Gives the combo time to notice the last collect and to finish.
    world_->StepFrames(3);
    EXPECT_FALSE(Opening().IsOpen());
    EXPECT_FALSE(combo.IsRunning());
    EXPECT_EQ(
        Shown("ComboDescription"),
        "Guaranteed <color=#FFE051>Legendary shard</color> within next <color=#31e723>30</color> draws");

    // Down to 3 left: the third box of the next combo ends the count and holds the legendary slot.
    StoreDataController::I()->UpdateCombo(27);
    ASSERT_TRUE(Click("X10Combo"));
    // The count is back at its full 40 and not at 33: the seven boxes after the legendary one are
    // not taken off the new count.
    EXPECT_EQ(StoreDataController::I()->Progress().ComboCounter, StoreDataController::kComboDraws);
    // Boxes are numbered from 0, so with 3 draws left the promised one is number 2.
    EXPECT_EQ(combo.LegendaryBox(), 2);
    for (int box = 0; box < StoreGachaComboController::kLargeCombo; ++box) {
        const RewardTypes first = Opening().Rewards().front().type;
        const ItemTier tier =
            RewardToShardHelper::IsWeaponShard(first)
                ? WeaponDataController::I()
                      ->GetWeaponByType(RewardToShardHelper::WeaponRewardShardToAugmentType(first))
                      .Tier
                : AugmentsDataController::I()
                      ->GetAugmentByType(RewardToShardHelper::AugmentRewardShardToAugmentType(first))
                      .Tier;
        // The tier is checked for this box alone, since the others are ordinary draws that may
        // turn up a legendary shard as well.
        if (box == 2) {
            EXPECT_EQ(tier, ItemTier::Legendary);
        }
        ASSERT_TRUE(combo.IsRunning());
        // Collects through the controller without waiting for the reveal. The two frames after it
        // let the next box open before the loop reads its first reward.
        Opening().CollectRewards();
        world_->StepFrames(2);
    }
    EXPECT_FALSE(combo.IsRunning());
}

TEST_F(StoreGacha, TheTutorialsFirstBoxHoldsItsFixedShardsWithoutRerolls) {
    // The step gives the player without a key the one the box takes.
    SetTutorialStep(2, 2);
    ASSERT_TRUE(OpenStore());
    EXPECT_FALSE(IsShown("DailyShopSection")) << "the tutorial hides the daily shop";
    EXPECT_TRUE(IsShown("CoinsSection"));
    const engine::Canvas& keyCanvas = *world_->Find("LabByKey")->GetComponent<engine::Canvas>();
    EXPECT_TRUE(keyCanvas.OverrideSorting()) << "the key button is lifted over the tutorial's shadow";
    EXPECT_EQ(keyCanvas.SortingOrder(), StoreGachaController::kLiftedSortingOrder);
    // Listening starts after the step was set and the store opened, so codes raised by those are
    // not recorded and the count below covers the box alone.
    HearTutorialCodes();
    ASSERT_TRUE(Click("LabByKey"));
    EXPECT_EQ(StoreDataController::I()->Progress().CurrentLabKeys, 0);
    // This box is not drawn at random, so types, amounts and order can all be compared exactly.
    EXPECT_EQ(Opening().Rewards(),
              (std::vector<RewardWithAmount>{{RewardTypes::ShardWeaponPistol, 2, false},
                                             {RewardTypes::ShardAugmentDoubleWeapon, 3, false}}));
    Reveal();
    EXPECT_FALSE(IsShown("GachaRerollButton"));
    // Read between the opening and the collect, so the difference of 2 can come from the collect
    // alone. ShardsAmount grows by the full 2 because no shard goes into an unlock.
    const int pistol = WeaponDataController::I()->GetWeaponByType(WeaponType::Pistol).ShardsAmount;
    ASSERT_TRUE(Click("GachaCollectButton"));
    EXPECT_EQ(WeaponDataController::I()->GetWeaponByType(WeaponType::Pistol).ShardsAmount, pistol + 2);
    // One collect raises the code once, and a second one would fail the test.
    EXPECT_EQ(std::count(codes_.begin(), codes_.end(), TutorialTriggerCodes::LabBoxCollected), 1);
}

// With no weapon owned and every augment at its top a box would hold nothing: none is sold.
TEST_F(StoreGacha, ABoxThatWouldHoldNothingIsNotSold) {
    // The progress is copied, changed and handed back through SetProgress, so the controller
    // itself takes in the new state.
    SaveWeaponDataClass weapons = WeaponDataController::I()->Progress();
    for (WeaponVariant& weapon : weapons.WeaponList) {
        // Level 0 takes a weapon out of the candidates, and with all of them there no weapon shard
        // can be won.
        weapon.Level = 0;
        weapon.ShardsAmount = 0;
    }
    WeaponDataController::I()->SetProgress(weapons, true);
    SaveAugmentDataClass augments = AugmentsDataController::I()->Progress();
    for (AugmentVariant& augment : augments.AugmentsList) {
        // At its top level an augment takes no more shards, so none is left to draw from either
        // list.
        augment.Level = augment.MaxLevel;
    }
    AugmentsDataController::I()->SetProgress(augments, true);
    ASSERT_TRUE(OpenStore());
    // The rest of the test rests on this: with anything left to draw, the purchases below would
    // rightly go through.
    ASSERT_FALSE(Gacha().CanDraw());
    // Gems and a key are handed out on purpose, so a refusal cannot be put down to an empty purse.
    DataController::I()->GemsRewarded(Settings().comboPrices.x10Combo, true);
    StoreDataController::I()->LabKeysRewarded(1, true);
    world_->StepFrames(2);
    const int gems = DataController::I()->Progress().CurrentGemsAmount;
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    for (const char* button : {"LabByKey", "SecretByGem", "X5Combo"}) {
        // Adds no keys, so the count stays at the 1 that is checked after the loop.
        StoreDataController::I()->LabKeysRewarded(0, true);
        world_->StepFrames(1);
        // The result of the press is not checked: whether the button refuses the press or takes it
        // and does nothing, the box must stay closed.
        Click(button);
        EXPECT_FALSE(Opening().IsOpen()) << button;
    }
    // Gems, key and combo count cover the three ways of paying tried above, and none of them may
    // have moved.
    EXPECT_EQ(DataController::I()->Progress().CurrentGemsAmount, gems);
    EXPECT_EQ(StoreDataController::I()->Progress().CurrentLabKeys, 1);
    EXPECT_EQ(StoreDataController::I()->Progress().ComboCounter, StoreDataController::kComboDraws);
}

} // namespace
