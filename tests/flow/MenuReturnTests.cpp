// The menu's side of the end of a run: what it pays, raises and starts.

#include "data/store/StoreDataController.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Log.h"
#include "flow/RunTestSupport.h"
#include "support/HeardChannel.h"

#include <gtest/gtest.h>

#include <optional>

using namespace vexium;
using run_test::RunSession;

namespace {

// Hands made-up run results straight to the menu, with no run played, and checks what it pays,
// raises and logs. The fixture boots a session on its own folder, then puts recording channels in
// place of the menu's badge and shard channels. Payments are measured as differences from the
// balance before, so what the account already holds does not matter. The channels are declared
// before the session and so outlive it.
class MenuReturnTest : public ::testing::Test {
protected:
    void SetUp() override {
        session_.emplace(folder_.Path());
        ASSERT_TRUE(session_->Booted());
        MenuManager::I()->SetUpdateBadgesChannel(badges_.channel);
        MenuManager::I()->SetOnShardsValueChangedChannel(shards_.channel);
    }
    void TearDown() override { session_.reset(); }

    RunSession& Run() { return *session_; }
    int Experience() const { return ServicesContainer::GetService<PlayerExperienceService>()->Experience(); }

    // A run's result handed to the menu as the run's clearing does.
    void ReturnFromRun(bool hasQuit, int experience, int vexiums, int coins, bool shards) {
        // Experience, Vexium and coins are passed in that order and are all plain ints, so the
        // compiler would not notice a swap.
        MenuManager::I()->PrepareMenu(false, hasQuit, experience, vexiums, coins, shards, 0, true, false,
                                      false);
    }

    save_test::TempFolder folder_;
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
    test_support::HeardChannel badges_;
    test_support::HeardChannel shards_;
    std::optional<RunSession> session_;
};

TEST_F(MenuReturnTest, AQuitRunWithNoGainsStillOpensTheMenuRefreshesBadgesNotificationsAndTheCloud) {
    // Hidden first, so that finding the menu shown afterwards proves the return opened it.
    MenuManager::I()->DisableMenu();
    const int coinsBefore = Run().Coins();
    ReturnFromRun(true, 0, 0, 0, false);
    EXPECT_TRUE(Run().Session().Shown("MainMenuUI"));
    EXPECT_EQ(Run().Coins(), coinsBefore);
    // Compares the whole list, so the badges must be refreshed exactly once, with the value 0.
    EXPECT_EQ(badges_.values, std::vector<int>({0}));
    EXPECT_TRUE(shards_.values.empty());
    EXPECT_TRUE(log_.Contains("Notifications: the schedule is rebuilt"));
    EXPECT_TRUE(log_.Contains("FLD: Save Data From: Prepare Menu"));
}

struct AccountLevelCase {
    int level;
    int coinsPaid;
    int vexiumsPaid;
};

class MenuPaymentTest : public MenuReturnTest, public ::testing::WithParamInterface<AccountLevelCase> {};

TEST_P(MenuPaymentTest, CoinsArePaidAlwaysAndVexiumFromAccountLevelFour) {
    Run().SetAccountLevel(GetParam().level);
    const int coinsBefore = Run().Coins();
    const int vexiumsBefore = Run().Vexiums();
    // The amounts differ, 9 Vexium and 120 coins, so paying one in place of the other would show.
    ReturnFromRun(false, 0, 9, 120, true);
    EXPECT_EQ(Run().Coins() - coinsBefore, GetParam().coinsPaid);
    EXPECT_EQ(Run().Vexiums() - vexiumsBefore, GetParam().vexiumsPaid);
    EXPECT_EQ(shards_.values, std::vector<int>({1}))
        << "won shards are announced; the end screen grants them";
}

// Levels 3 and 4 sit on either side of the threshold: the same 9 Vexium pays nothing at 3 and all
// 9 at 4.
INSTANTIATE_TEST_SUITE_P(AccountLevels, MenuPaymentTest,
                         ::testing::Values(AccountLevelCase{1, 120, 0}, AccountLevelCase{3, 120, 0},
                                           AccountLevelCase{4, 120, 9}));

TEST_F(MenuReturnTest, TheExperienceBoosterDoublesThePaidExperienceOnlyWhileItLasts) {
    Run().SetAccountLevel(4);
    // Buying this item starts the booster, so the 150 experience handed over next is paid as 300.
    StoreDataController::I()->SetThirdDailyShopItemBought();

    int before = Experience();
    ReturnFromRun(false, 150, 0, 0, false);
    EXPECT_EQ(Experience() - before, 300);

    // Fixes the clock exactly at the booster's end time, the first moment at which it must no
    // longer count.
    Run().World().Clock().SetFixed(StoreDataController::I()->Progress().ThirdDailyShopItemTime);
    // The flag has to be still set here; otherwise the single payment below would not show that
    // the time decides.
    ASSERT_TRUE(StoreDataController::I()->Progress().IsThirdDailyShopItemAvailable);
    before = Experience();
    ReturnFromRun(false, 150, 0, 0, false);
    EXPECT_EQ(Experience() - before, 150) << "the booster has run out at its end time, flag or not";
}

} // namespace
