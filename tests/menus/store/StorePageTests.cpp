// The store page in the composed menu: the coin packs with their ad attempts, the daily shop's four
// offers and its refresh, the boost's countdown, and the scroll to the section of a resource.

#include "menus/StoreGame.h"

#include "core/ui/ScrollViewFocusFunctions.h"
#include "data/augments/AugmentsDataController.h"
#include "data/hub/DataController.h"
#include "data/store/StoreDataController.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "menus/NavigationController.h"
#include "menus/gacha/GachaOpeningController.h"
#include "menus/store/DailyShop.h"
#include "menus/store/StoreCoinsController.h"
#include "menus/store/StoreMenuController.h"
#include "online/platform/RemoteSettingsProvider.h"
#include "popups/RewardPopUpController.h"
#include "popups/RewardToShardHelper.h"

#include <map>
#include <string>
#include <vector>

using namespace vexium;

namespace {

// The tests press buttons by object name, as a player would, and then compare what the page shows
// with the records held by the controllers.
class StorePage : public store_test::StoreGame {
protected:
    const StoreSettings& Settings() const { return RemoteSettingsProvider::GetStoreSettings(); }
    // Returns a copy, so the list stays usable after the popup is collected and closed.
    std::vector<RewardWithAmount> PopupRewards() const { return RewardPopUpController::I()->Rewards(); }
    // The reward is added to the player's record here, not when the popup opens. Tests therefore
    // read the balance with the popup still open and compare it after this call.
    void Collect() {
        RewardPopUpController::I()->CollectRewards();
        world_->StepFrames(2);
    }
    // Down from the five of a new period.
    void SetAttempts(int attempts) {
        // Can only lower the count, one attempt at a time: from 5 to 3 takes two calls. Asking for
        // more than are left changes nothing.
        while (DataController::I()->Progress().CoinsByAdAttempts > attempts) {
            DataController::I()->ReduceCoinAttemptsByAd();
        }
    }
    // What every screen that changes a record does afterwards.
    void Refresh() {
        // The tests also change records directly through the controllers. Raising the event makes
        // the open page read them again.
        assets_->updateBadgesChannel->RaiseEvent(0);
        world_->StepFrames(1);
    }
};

TEST_F(StorePage, TheFirstCoinPackGoesByAdWhileAttemptsLastThenForGems) {
    ASSERT_TRUE(OpenStore());
    SetAttempts(3);
    Refresh();
    EXPECT_TRUE(IsShown("CoinPack1ByAd"));
    EXPECT_FALSE(IsShown("CoinPack1ByGems"));
    EXPECT_EQ(Shown("CoinPack1ByAdText"), "3/5");
    EXPECT_TRUE(IsShown("CoinsAdBadge"));

    // Kept to show that the ad path takes an attempt, 3 to 2, and leaves the gems alone.
    const int gems = DataController::I()->Progress().CurrentGemsAmount;
    ASSERT_TRUE(Click("CoinPack1ByAd"));
    world_->StepSeconds(3.0); // the stand-in ad's play
    ASSERT_TRUE(RewardPopUpController::I()->IsOpen());
    EXPECT_EQ(PopupRewards(),
              (std::vector<RewardWithAmount>{{RewardTypes::Coins, Settings().coins[0].coinsReward}}));
    EXPECT_EQ(Shown("CoinPack1ByAdText"), "2/5");
    EXPECT_EQ(DataController::I()->Progress().CurrentGemsAmount, gems);
    // Read while the popup is open, before the reward is added, so the difference after Collect is
    // exactly one reward.
    const int coins = DataController::I()->Progress().CurrentCoinsAmount;
    Collect();
    EXPECT_EQ(DataController::I()->Progress().CurrentCoinsAmount, coins + Settings().coins[0].coinsReward);

    // No attempts left: a gem pack like the others, until the six hours are over.
    SetAttempts(0);
    Refresh();
    EXPECT_TRUE(IsShown("CoinPack1ByGems"));
    EXPECT_FALSE(IsShown("CoinsAdBadge"));
    // Adds the full price, so the purchase can be paid whatever the player held before.
    DataController::I()->GemsRewarded(Settings().coins[0].priceGems, true);
    const int before = DataController::I()->Progress().CurrentGemsAmount;
    ASSERT_TRUE(Click("CoinPack1ByGems"));
    // The price is taken at the press, before the popup is collected.
    EXPECT_EQ(DataController::I()->Progress().CurrentGemsAmount, before - Settings().coins[0].priceGems);
    EXPECT_EQ(PopupRewards(),
              (std::vector<RewardWithAmount>{{RewardTypes::Coins, Settings().coins[0].coinsReward}}));
    Collect();
    // One second beyond the six hours. The refresh then restores all five attempts, and the pack
    // goes by ad again.
    world_->Clock().SetFixed(world_->Clock().Now().AddHours(6.0).AddSeconds(1.0));
    Refresh();
    EXPECT_EQ(Shown("CoinPack1ByAdText"), "5/5");
}

TEST_F(StorePage, APackThePlayerCannotPaySpendsNothing) {
    ASSERT_TRUE(OpenStore());
    // Emptying the balance first makes the next line leave the player exactly one gem short of the
    // third pack.
    DataController::I()->GemsSpend(DataController::I()->Progress().CurrentGemsAmount);
    DataController::I()->GemsRewarded(Settings().coins[2].priceGems - 1, true);
    Refresh();
    // The pointer is kept across the later refresh, so the same text object has to change colour
    // from red to white.
    const engine::Text* const price = world_->Find("CoinPack3ByGemsText")->GetComponent<engine::Text>();
    EXPECT_EQ(price->GetColor(), (engine::Color{222.0f / 255.0f, 31.0f / 255.0f, 31.0f / 255.0f, 1.0f}));
    ASSERT_TRUE(Click("CoinPack3ByGems"));
    EXPECT_FALSE(RewardPopUpController::I()->IsOpen());
    EXPECT_EQ(DataController::I()->Progress().CurrentGemsAmount, Settings().coins[2].priceGems - 1);
    EXPECT_EQ(Shown("NotEnoughText"), "Not enough Gems");
    // The missing gem makes the balance equal to the price, and equality is enough to pay.
    DataController::I()->GemsRewarded(1, true);
    Refresh();
    EXPECT_EQ(price->GetColor(), engine::Color::White()) << "gems equal to the price";
}

TEST_F(StorePage, ThePassedRefreshTimePutsEveryOfferBackOnSaleWithTheEquippedWeapon) {
    StoreDataController& store = *StoreDataController::I();
    // Marked through the controller before the store opens, so the page must take the sold state
    // from the record and not from a press. The third offer, the boost, is left unsold.
    store.SetFirstDailyShopItemBought();
    store.SetSecondDailyShopItemBought();
    store.SetFourthDailyShopItemBought();
    ASSERT_TRUE(OpenStore());
    for (const char* sold : {"DailyOffer1Sold", "DailyOffer2Sold", "DailyOffer4Sold"}) {
        EXPECT_TRUE(IsShown(sold)) << sold;
    }
    EXPECT_FALSE(IsShown("DailyShopBadge"));
    WeaponDataController::I()->WeaponEvolvedByLevel(WeaponType::Sniper, 1, true);
    // Equipped before the period changes, because the refresh takes the weapon in hand at that
    // moment as the weapon of the day.
    WeaponDataController::I()->EquipWeapon(WeaponType::Sniper);

    // An hour past the period's end, and half a minute into the next one.
    const engine::DateTime end = store.Progress().DailyShopRefreshTime;
    world_->Clock().SetFixed(end.AddHours(1.0));
    Refresh();
    // The new period runs 24 hours from the refresh, not from the old end. Half a minute later
    // 23:59:30 is left, shown without seconds as 23h:59m; counted from the old end it would be
    // 22h:59m.
    world_->Clock().SetFixed(end.AddHours(1.0).AddSeconds(30.0));
    Refresh();
    for (const char* offer : {"DailyOffer1Buy", "DailyOffer2Buy", "DailyOffer3Buy", "DailyOffer4Buy"}) {
        EXPECT_TRUE(IsShown(offer)) << offer;
    }
    EXPECT_EQ(store.Progress().DailyShopWeaponType, WeaponType::Sniper);
    EXPECT_EQ(world_->Find("DailyOffer2Icon")->GetComponent<engine::Image>()->SpriteId(),
              "ShardWeaponSniper");
    EXPECT_EQ(Shown("DailyShopRefresh"), "Refreshes in: 23h:59m");
    EXPECT_TRUE(IsShown("DailyShopBadge"));

    // The second offer sells 10 shards of the weapon of the day.
    DataController::I()->GemsRewarded(Settings().dailyShopSettings.priceWeaponShards, true);
    const int gems = DataController::I()->Progress().CurrentGemsAmount;
    ASSERT_TRUE(Click("DailyOffer2Buy"));
    EXPECT_EQ(PopupRewards(), (std::vector<RewardWithAmount>{{RewardTypes::ShardWeaponSniper, 10}}));
    EXPECT_EQ(DataController::I()->Progress().CurrentGemsAmount,
              gems - Settings().dailyShopSettings.priceWeaponShards);
    EXPECT_TRUE(IsShown("DailyOffer2Sold"));
}

// The first offer's 30 gems come from a rewarded ad; without internet the toast says so.
TEST_F(StorePage, TheFreeGemsOfferPlaysAnAd) {
    ASSERT_TRUE(OpenStore());
    ASSERT_TRUE(Click("DailyOffer1Buy"));
    world_->StepSeconds(3.0);
    EXPECT_EQ(PopupRewards(), (std::vector<RewardWithAmount>{{RewardTypes::Gems, DailyShop::kGemsForAd}}));
    // Despite its name, this flag is true once the offer has been taken, which is why the sold
    // mark goes with it.
    EXPECT_TRUE(StoreDataController::I()->Progress().IsFirstDailyShopItemAvailable);
    EXPECT_TRUE(IsShown("DailyOffer1Sold"));
    // Taken before Collect, when the popup is open but its gems are not yet in the balance.
    const int gems = DataController::I()->Progress().CurrentGemsAmount;
    Collect();
    EXPECT_EQ(DataController::I()->Progress().CurrentGemsAmount, gems + DailyShop::kGemsForAd);
}

TEST_F(StorePage, TheBoostCountsDownItsHourThenShowsSoldUntilTheNextPeriod) {
    ASSERT_TRUE(OpenStore());
    DataController::I()->GemsRewarded(Settings().dailyShopSettings.priceXpBoost, true);
    // The start of the boost's hour. The clock settings below are measured from it, so the
    // expected texts follow exactly.
    const engine::DateTime bought = world_->Clock().Now();
    ASSERT_TRUE(Click("DailyOffer3Buy"));
    EXPECT_FALSE(RewardPopUpController::I()->IsOpen()) << "the boost has no reward popup";
    EXPECT_TRUE(StoreDataController::I()->IsExperienceBoostActive());
    EXPECT_TRUE(IsShown("DailyOffer3Countdown"));
    EXPECT_FALSE(IsShown("DailyOffer3SoldText"));
    // The countdown reads the clock, while the stepped second lets it write. One second after the
    // purchase 3599 s are left, which is 59m 59s.
    world_->Clock().SetFixed(bought.AddSeconds(1.0));
    world_->StepSeconds(1.0);
    EXPECT_EQ(Shown("DailyOffer3CountdownText"), "59m 59s");
    // 30 minutes and 5 seconds have passed, so 29m 55s remain. The jump shows that the text is
    // worked out from the clock and not by subtracting one at each tick.
    world_->Clock().SetFixed(bought.AddMinutes(30.0).AddSeconds(5.0));
    world_->StepSeconds(1.0);
    EXPECT_EQ(Shown("DailyOffer3CountdownText"), "29m 55s");

    // Exactly one hour: the boost is already over at its end time.
    world_->Clock().SetFixed(bought.AddHours(1.0));
    world_->StepSeconds(1.0);
    EXPECT_FALSE(IsShown("DailyOffer3Countdown"));
    EXPECT_TRUE(IsShown("DailyOffer3SoldText"));
    EXPECT_FALSE(StoreDataController::I()->IsExperienceBoostActive());
    // The end of the boost does not put the offer back on sale. A full refresh of the page must
    // still show it as sold, because the shop's period has not ended.
    Refresh();
    EXPECT_TRUE(IsShown("DailyOffer3Sold")) << "bought until the next period";
    EXPECT_FALSE(IsShown("DailyOffer3Buy"));
}

// The fourth offer spreads 10 shards over common augments below their top; with none left it is
// not sold and keeps the coins.
TEST_F(StorePage, TheAugmentShardsOfferGrantsOnlyWhatCanGrowAndIsRefusedWithNothing) {
    SaveAugmentDataClass augments = AugmentsDataController::I()->Progress();
    AugmentType kept = AugmentType::None;
    // Leaves the first common augment as it is and raises every other one to its top level, so
    // just one can still take shards.
    for (AugmentVariant& augment : augments.AugmentsList) {
        if (augment.Tier == ItemTier::Common && kept == AugmentType::None) {
            kept = augment.Type;
            continue;
        }
        augment.Level = augment.MaxLevel;
    }
    ASSERT_NE(kept, AugmentType::None);
    AugmentsDataController::I()->SetProgress(augments, true);
    // Coins for two purchases. After the first, one price is still left, so the later refusal
    // cannot come from a lack of coins.
    const int price = Settings().dailyShopSettings.priceAugmentShardsTwo;
    DataController::I()->CoinsRewarded(price * 2, true);
    ASSERT_TRUE(OpenStore());

    const int coins = DataController::I()->Progress().CurrentCoinsAmount;
    ASSERT_TRUE(Click("DailyOffer4Buy"));
    const std::vector<RewardWithAmount> rewards = PopupRewards();
    ASSERT_EQ(rewards.size(), 1u) << "only the one common augment below its top";
    EXPECT_EQ(RewardToShardHelper::AugmentRewardShardToAugmentType(rewards[0].type), kept);
    // 10 is split into two to five parts, one for each augment chosen. The first part is 10/2 = 5,
    // 10/3 = 3, 10/4 = 2 or 10/5 = 2, and with a single augment to grow just that part is granted.
    EXPECT_TRUE(rewards[0].amount == 5 || rewards[0].amount == 3 || rewards[0].amount == 2)
        << "the first part of 10 split in two to five: " << rewards[0].amount;
    EXPECT_EQ(DataController::I()->Progress().CurrentCoinsAmount, coins - price);
    Collect();

    // Now none: the next period's offer is refused and spends nothing.
    augments = AugmentsDataController::I()->Progress();
    for (AugmentVariant& augment : augments.AugmentsList) {
        augment.Level = augment.MaxLevel;
    }
    AugmentsDataController::I()->SetProgress(augments, true);
    // The offer was bought in this period and is no longer for sale, so the clock moves just past
    // the period's end to make it available again.
    world_->Clock().SetFixed(StoreDataController::I()->Progress().DailyShopRefreshTime.AddSeconds(1.0));
    Refresh();
    const int before = DataController::I()->Progress().CurrentCoinsAmount;
    // A named object lives to the end of the test, so the capture covers the press and its checks.
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    ASSERT_TRUE(Click("DailyOffer4Buy"));
    EXPECT_FALSE(RewardPopUpController::I()->IsOpen());
    EXPECT_EQ(DataController::I()->Progress().CurrentCoinsAmount, before);
    // False means not taken: the refused press leaves the offer on sale, as the buy button shows.
    EXPECT_FALSE(StoreDataController::I()->Progress().IsFourthDailyShopItemAvailable);
    EXPECT_TRUE(IsShown("DailyOffer4Buy"));
}

// A shortfall elsewhere sends the player to the section that sells it.
TEST_F(StorePage, ThePageScrollsToTheSectionOfAMissingResource) {
    NavigationController& navigation = *world_->FindObjectsOfType<NavigationController>().front();
    ASSERT_TRUE(OpenStore());
    const engine::ScrollRect& scroll = *world_->Find("StoreScroll")->GetComponent<engine::ScrollRect>();
    // Leaves the store first, so each round has to bring the player back to it as well as scroll.
    ASSERT_TRUE(Click("HomeButton"));
    std::map<std::string, float> reached;
    struct Case {
        RequiredResource resource;
        const char* section;
    };
    // Coins and Vexiums lead to the same section, so four resources cover three places on the
    // page.
    for (const Case c :
         {Case{RequiredResource::Coins, "CoinsSection"}, Case{RequiredResource::Vexiums, "CoinsSection"},
          Case{RequiredResource::Gems, "DailyShopSection"}, Case{RequiredResource::Shards, "GachaSection"}}) {
        navigation.GoToStoreResources(c.resource);
        // Gives the page and its scroll time to come to rest before the position is read.
        world_->StepSeconds(1.5);
        engine::RectTransform& item = *world_->Find(c.section)->GetComponent<engine::RectTransform>();
        const engine::Vector2 wanted = ScrollViewFocusFunctions::CalculateFocusedScrollPosition(scroll, item);
        EXPECT_NEAR(scroll.VerticalNormalizedPosition(), wanted.y, 0.02f) << c.section;
        // Kept by section for the order check after the loop. The coins section is written twice,
        // with the later round's value.
        reached[c.section] = scroll.VerticalNormalizedPosition();
        ASSERT_TRUE(Click("HomeButton"));
    }
    // The boxes stand at the top, the coins below them and the daily shop at the bottom.
    EXPECT_GT(reached["GachaSection"], reached["CoinsSection"] + 0.1f);
    EXPECT_GT(reached["CoinsSection"], reached["DailyShopSection"] + 0.1f);
}

} // namespace

namespace {

class OfflineStorePage : public store_test::StoreGame {
protected:
    // Replaces the usual start, because the connection state has to be set when the game boots,
    // before the test body runs.
    void SetUp() override { Boot(save_test::kOffline); }
};

// Without internet no ad starts: each ad button says so and changes nothing.
TEST_F(OfflineStorePage, TheAdButtonsSayThereIsNoInternetAndChangeNothing) {
    ASSERT_TRUE(OpenStore());
    // A copy of the whole record, so the comparison at the end covers every field it holds.
    const SaveShopDataClass shop = StoreDataController::I()->Progress();
    const int attempts = DataController::I()->Progress().CoinsByAdAttempts;
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    for (const char* button : {"LabByAd", "SecretByAd", "CoinPack1ByAd", "DailyOffer1Buy"}) {
        ASSERT_TRUE(Click(button)) << button;
        EXPECT_EQ(Shown("Toast"), "No internet connection!<br>Please try again later.") << button;
        // As long as the ad takes in the online tests, so one that had started would have finished
        // and opened its popup.
        world_->StepSeconds(3.0);
        EXPECT_FALSE(RewardPopUpController::I()->IsOpen()) << button;
    }
    // The box opening may not exist at all here. The emptiness test comes first so that front is
    // not called on an empty list.
    EXPECT_TRUE(world_->FindObjectsOfType<GachaOpeningController>().empty() ||
                !world_->FindObjectsOfType<GachaOpeningController>().front()->IsOpen());
    EXPECT_EQ(StoreDataController::I()->Progress(), shop);
    EXPECT_EQ(DataController::I()->Progress().CoinsByAdAttempts, attempts);
}

} // namespace
