// The monthly login calendar in a booted game on a March with a fixed date: the cards of the 10th
// (late, today, locked, claimed), the 7-day reward cycle, the streak and the two totals that open the
// milestones, a late day claimed by a rewarded ad (and not by one closed early), the random shards
// and who may get them, and the cards and the milestone claimed by clicks.

#include "data/hub/DataController.h"
#include "data/monthly/MonthlyLoginDataController.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/ui/UiQueries.h"
#include "flow/RunTestSupport.h"
#include "online/Advertisement.h"
#include "online/LocalAdProvider.h"
#include "online/platform/AnalyticsSink.h"
#include "popups/RewardPopUpController.h"
#include "popups/RewardToShardHelper.h"
#include "popups/monthlylogin/MonthlyLogin.h"
#include "popups/monthlylogin/MonthlyLoginDayItem.h"
#include "popups/monthlylogin/MonthlyLoginRewards.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace vexium;

namespace {

// Boots a game online, fixes its clock to a day in March 2024 and checks the monthly login
// calendar against the claims held by MonthlyLoginDataController. Earlier claims are usually
// written straight to that record before the calendar is shown; the claim under test is then made
// by clicking a card or a milestone. The click leads to the record, the analytics file and the
// reward popup, and for a late day it first has to pass through a rewarded ad. The reward rules
// are also sampled directly, with seeded random generators so that the draws repeat.
constexpr engine::NetworkReachability kOnline = engine::NetworkReachability::ReachableViaLocalAreaNetwork;

class MonthlyLoginTest : public ::testing::Test {
protected:
    void SetUp() override {
        session_.emplace(folder_.Path(), kOnline);
        ASSERT_TRUE(session_->Booted());
        ASSERT_NE(MonthlyLogin::I(), nullptr);
        ASSERT_NE(MonthlyLoginDataController::I(), nullptr);
        // The record holds one status per day of its month. The tests address days up to the 31st,
        // so a shorter month would break their indexes.
        ASSERT_EQ(Record().Progress().MonthlyRewardsStatus.size(), 31u) << "the launch is in March";
    }
    void TearDown() override { session_.reset(); }

    engine::World& World() { return session_->World(); }
    MonthlyLogin& Calendar() { return *MonthlyLogin::I(); }
    MonthlyLoginDataController& Record() { return *MonthlyLoginDataController::I(); }
    RewardPopUpController& PopUp() { return *RewardPopUpController::I(); }
    // The tests choose how an ad ends, which needs the local provider; the cast requires it to be
    // the active one.
    LocalAdProvider& Ads() { return *dynamic_cast<LocalAdProvider*>(Advertisement::I()->Provider()); }

    // Only the day varies. Year and month stay at March 2024, in step with the 31 statuses checked
    // in SetUp.
    void OnDay(int day) { World().Clock().SetFixed(engine::DateTime(2024, 3, day, 12, 0, 0)); }
    // Takes calendar days counted from 1 and passes indexes counted from 0: Claim({3}) claims
    // index 2. No card, ad or reward popup takes part.
    void Claim(std::initializer_list<int> days) {
        for (const int day : days) {
            Record().ClaimByDayIndex(day - 1);
        }
    }
    // Claims day 1 to lastDay in order; 0 claims nothing, which the milestone row with separate
    // days relies on.
    void ClaimDaysUpTo(int lastDay) {
        for (int day = 1; day <= lastDay; ++day) {
            Record().ClaimByDayIndex(day - 1);
        }
    }
    // Needs the cards to exist, so the calendar is shown first; the checked access throws if there
    // is no card for the day.
    const MonthlyLoginDayItem& Card(int day) {
        const std::vector<const MonthlyLoginDayItem*> cards = Calendar().Cards();
        return *cards.at(static_cast<std::size_t>(day - 1));
    }
    // A button that cannot be found counts as not interactable, so a false result does not tell a
    // missing button from a disabled one.
    bool Interactable(const char* name) {
        const engine::Button* const button = engine::FindUi<engine::Button>(World(), name);
        return button != nullptr && button->Interactable();
    }
    // Checks the whole parent chain: a part that is itself active but sits under a hidden parent
    // counts as not shown, as does a part that is missing.
    bool CardShows(int day, const char* part) {
        const engine::Transform* const found = Card(day).GetGameObject().GetTransform().Find(part);
        return found != nullptr && found->GetGameObject().ActiveInHierarchy();
    }
    std::string Text(const char* name) {
        const engine::Text* const text = engine::FindUi<engine::Text>(World(), name);
        return text != nullptr ? text->GetText() : "<none>";
    }
    // Counts the lines that contain the name, so a name that is part of a longer one would count
    // both; the tests therefore pass full event names. The file is read again on each call, and
    // one that cannot be opened gives 0.
    int Events(const std::string& name) {
        std::ifstream in(World().Data().Root() / AnalyticsSink::kFileName);
        int count = 0;
        for (std::string line; std::getline(in, line);) {
            if (line.find(name) != std::string::npos) {
                ++count;
            }
        }
        return count;
    }

    save_test::TempFolder folder_;
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
    std::optional<run_test::RunSession> session_;
};

// What a card of the calendar shows and allows.
enum class CardState { Claimed, Late, Today, Locked };

// The names are indexed by the enum's value and must stay in the same order as CardState.
// PrintToString uses this operator for the trace of a failing day.
std::ostream& operator<<(std::ostream& out, CardState state) {
    static const char* const names[] = {"claimed", "late", "today", "locked"};
    return out << names[static_cast<int>(state)];
}

TEST_F(MonthlyLoginTest, OnTheTenthEarlierOpenDaysAreLateTheTenthIsTodaysAndLaterDaysAreLocked) {
    OnDay(10);
    // Claimed before Show, so the cards are built with day 3 already taken.
    Claim({3});
    Calendar().Show();
    ASSERT_EQ(Calendar().Cards().size(), 31u);

    // Samples both sides of each border: 9, 10 and 11 around today, the first and last day of the
    // month, and one claimed day among the late ones.
    const std::map<int, CardState> expected = {{1, CardState::Late},    {3, CardState::Claimed},
                                               {9, CardState::Late},    {10, CardState::Today},
                                               {11, CardState::Locked}, {31, CardState::Locked}};
    for (const auto& [day, state] : expected) {
        SCOPED_TRACE("day " + std::to_string(day) + " should be " + ::testing::PrintToString(state));
        const MonthlyLoginDayItem& card = Card(day);
        EXPECT_EQ(card.DayItemIndex(), day - 1);
        EXPECT_EQ(card.IsItemLate(), state == CardState::Late);
        // Late and today's cards can both be clicked; what differs is that a late one asks for an
        // ad first.
        EXPECT_EQ(Interactable(("Day" + std::to_string(day)).c_str()),
                  state == CardState::Late || state == CardState::Today);
        EXPECT_EQ(CardShows(day, "DayLate"), state == CardState::Late);
        EXPECT_EQ(CardShows(day, "DayClaimed"), state == CardState::Claimed);
        EXPECT_EQ(CardShows(day, "DayGlow"), state == CardState::Today);
        EXPECT_EQ(CardShows(day, "DayNumber"), state != CardState::Late);
        EXPECT_EQ(CardShows(day, "DayReward"), state != CardState::Claimed);
    }
}

TEST(MonthlyLoginRewards, TheDaysRepeatTheirRewardsEverySevenDays) {
    engine::Random random(7);
    // The fifth entry is empty because that day's shards are drawn at random; the loop checks it
    // separately and does not compare it with this table.
    const std::vector<std::vector<RewardWithAmount>> week = {{{RewardTypes::Coins, 500, false}},
                                                             {{RewardTypes::Energy, 5, false}},
                                                             {{RewardTypes::Gems, 10, false}},
                                                             {{RewardTypes::Coins, 800, false}},
                                                             {},
                                                             {{RewardTypes::Coins, 1200, false}},
                                                             {{RewardTypes::Gems, 15, false}}};
    const std::vector<std::string> amounts = {"500", "5", "10", "800", "", "1200", "15"};
    // Runs over a whole month to prove the cycle. Index 11, day 12, gives 11 % 7 = 4, a shard day;
    // index 30, day 31, gives 30 % 7 = 2 and so 10 gems, like day 3.
    for (int dayIndex = 0; dayIndex < 31; ++dayIndex) {
        SCOPED_TRACE("day " + std::to_string(dayIndex + 1));
        const std::vector<RewardWithAmount> rewards = MonthlyLoginRewards::DayRewards(dayIndex, random);
        EXPECT_EQ(MonthlyLoginRewards::DayAmountText(dayIndex),
                  amounts[static_cast<std::size_t>(dayIndex % 7)]);
        if (dayIndex % 7 != 4) {
            EXPECT_EQ(rewards, week[static_cast<std::size_t>(dayIndex % 7)]);
            continue;
        }
        ASSERT_EQ(rewards.size(), 3u);
        // The order is part of the rule: Vexiums first, then the weapon shard, then the augment
        // shard. The two shard types vary with the draw, so only their kind and amount are fixed.
        EXPECT_EQ(rewards[0], (RewardWithAmount{RewardTypes::Vexiums, 2, false}));
        EXPECT_TRUE(RewardToShardHelper::IsWeaponShard(rewards[1].type));
        EXPECT_EQ(rewards[1].amount, 5);
        EXPECT_TRUE(RewardToShardHelper::IsAugmentShard(rewards[2].type));
        EXPECT_EQ(rewards[2].amount, 5);
    }
}

// The augment shard is drawn over the twenty augments alone, evenly: the slot markers give no
// ReloadTaser shards of their own.
TEST(MonthlyLoginRewards, AnAugmentShardIsDrawnEvenlyOverTheTwentyAugments) {
    engine::Random random(11);
    std::map<RewardTypes, int> drawn;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        ++drawn[MonthlyLoginRewards::RandomAugmentShard(random)];
    }
    EXPECT_EQ(drawn.size(), 20u);
    for (const auto& [type, count] : drawn) {
        EXPECT_TRUE(RewardToShardHelper::IsAugmentShard(type));
        // An even draw gives about 20000 / 20 = 1000 of each type, and the allowed distance is
        // 1000 / 5 = 200, so counts from 800 to 1200 pass. The size check above catches a type
        // that is not drawn or one too many.
        EXPECT_NEAR(count, kDraws / 20, kDraws / 20 / 5) << static_cast<int>(type);
    }
}

TEST_F(MonthlyLoginTest, AWeaponShardGoesToThePistolUnlessTheDrawnWeaponIsOwned) {
    engine::Random random(3);
    // Collects the results of both draws: with the weapons of a fresh game, the daily shard and
    // the second cumulative reward both fall back to the pistol.
    std::set<RewardTypes> onlyPistol;
    for (int i = 0; i < 300; ++i) {
        onlyPistol.insert(MonthlyLoginRewards::RandomWeaponShard(random));
        onlyPistol.insert(MonthlyLoginRewards::CumulativeTwoReward(random).type);
    }
    EXPECT_EQ(onlyPistol, std::set<RewardTypes>{RewardTypes::ShardWeaponPistol});

    // This is a copy of the saved weapons; the levels change in the game only when SetProgress
    // hands it back.
    SaveWeaponDataClass weapons = WeaponDataController::I()->Progress();
    for (WeaponVariant& weapon : weapons.WeaponList) {
        weapon.Level = 1;
    }
    WeaponDataController::I()->SetProgress(weapons, true);
    std::set<RewardTypes> everyWeapon;
    std::set<RewardTypes> bigTotal;
    for (int i = 0; i < 300; ++i) {
        everyWeapon.insert(MonthlyLoginRewards::RandomWeaponShard(random));
        const RewardWithAmount reward = MonthlyLoginRewards::CumulativeTwoReward(random);
        EXPECT_EQ(reward.amount, 50);
        bigTotal.insert(reward.type);
    }
    // With all weapons owned the daily shard reaches six types, while the second cumulative reward
    // leaves out the pistol and reaches five. The pistol is thus its fallback and not one of its
    // regular prizes.
    EXPECT_EQ(everyWeapon.size(), 6u);
    EXPECT_EQ(bigTotal,
              (std::set<RewardTypes>{RewardTypes::ShardWeaponRifle, RewardTypes::ShardWeaponSniper,
                                     RewardTypes::ShardWeaponShotgun, RewardTypes::ShardWeaponLightWhip,
                                     RewardTypes::ShardWeaponLopata}));
}

// Days 1 to claimedUpTo are claimed first and then moreDays; the rest is what the calendar should
// show for the streak, the counters and the three milestone buttons.
struct MilestoneCase {
    const char* name;
    int claimedUpTo;
    std::vector<int> moreDays;
    const char* streak;
    const char* days;
    const char* consecutive;
    const char* total14;
    bool consecutiveOpen;
    bool cumulativeOneOpen;
    bool cumulativeTwoOpen;
};

std::ostream& operator<<(std::ostream& out, const MilestoneCase& milestone) {
    return out << milestone.name;
}

class MonthlyLoginMilestoneTest : public MonthlyLoginTest,
                                  public ::testing::WithParamInterface<MilestoneCase> {};

TEST_P(MonthlyLoginMilestoneTest, TheStreakAndTheTotalsOpenTheirMilestones) {
    const MilestoneCase& milestone = GetParam();
    // On the last day of the month none of the claimed days lies in the future. The streak is
    // still the run of claimed days: 21 claims count as 21 although days 22 to 31 are open.
    OnDay(31);
    ClaimDaysUpTo(milestone.claimedUpTo);
    for (const int day : milestone.moreDays) {
        Claim({day});
    }
    Calendar().Show();
    EXPECT_EQ(Text("MonthlyStreakText"), milestone.streak);
    EXPECT_EQ(Text("MonthlyStreakDays"), milestone.days);
    EXPECT_EQ(Text("ConsecutiveCounter"), milestone.consecutive);
    EXPECT_EQ(Text("CumulativeOneCounter"), milestone.total14);
    EXPECT_EQ(Interactable("ConsecutiveButton"), milestone.consecutiveOpen);
    EXPECT_EQ(Interactable("CumulativeOneButton"), milestone.cumulativeOneOpen);
    EXPECT_EQ(Interactable("CumulativeTwoButton"), milestone.cumulativeTwoOpen);
    // One glow serves all three milestones: it shows as soon as any of them can be claimed.
    EXPECT_EQ(session_->Session().Shown("MonthlyStreakGlow"),
              milestone.consecutiveOpen || milestone.cumulativeOneOpen || milestone.cumulativeTwoOpen);
}

// The counters are not capped, so 21 claims read 21/7 and 21/14. Seven in a row opens the
// consecutive milestone alone, and fourteen separate days open the first cumulative one with a
// streak of 1, which shows that the two are counted apart. The second cumulative one is closed at
// 14 and open at 21.
INSTANTIATE_TEST_SUITE_P(
    Claims, MonthlyLoginMilestoneTest,
    ::testing::Values(MilestoneCase{"one day", 1, {}, "1", "day", "1/7", "1/14", false, false, false},
                      MilestoneCase{"six in a row", 6, {}, "6", "days", "6/7", "6/14", false, false, false},
                      MilestoneCase{"seven in a row", 7, {}, "7", "days", "7/7", "7/14", true, false, false},
                      // Every other day: 14 days claimed, never two in a row.
                      MilestoneCase{"fourteen apart",
                                    0,
                                    {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27},
                                    "1",
                                    "day",
                                    "1/7",
                                    "14/14",
                                    false,
                                    true,
                                    false},
                      MilestoneCase{"twenty-one", 21, {}, "21", "days", "21/7", "21/14", true, true, true}),
    [](const ::testing::TestParamInfo<MilestoneCase>& param) {
        return "Case" + std::to_string(param.index);
    });

TEST_F(MonthlyLoginTest, ClaimingTheSeventhDayInARowReportsTheStreakAndAMilestoneClaimClosesIt) {
    OnDay(7);
    // Six days go straight into the record and the seventh is clicked, so the click is what
    // completes the streak and reports it.
    ClaimDaysUpTo(6);
    Calendar().Show();
    ASSERT_TRUE(engine::ClickButton(World(), "Day7"));
    EXPECT_EQ(Record().GetTotalConsecutiveClaimed(), 7);
    EXPECT_EQ(Events("monthly_login_day_7_reward_claimed_by_login"), 1);
    EXPECT_EQ(Events("monthly_login_consecutive_reward_reached"), 1);
    // Seven claims in total are below the 14 of the first cumulative milestone, so reaching the
    // streak must not report that one too.
    EXPECT_EQ(Events("monthly_login_cumulative_reward_one_reached"), 0);
    ASSERT_TRUE(PopUp().IsOpen());
    EXPECT_EQ(PopUp().Rewards(), (std::vector<RewardWithAmount>{{RewardTypes::Gems, 15, false}}));
    // The day's reward is collected before the milestone is clicked, so the popup seen open
    // afterwards belongs to the milestone.
    PopUp().CollectRewards();

    ASSERT_TRUE(engine::ClickButton(World(), "ConsecutiveButton"));
    EXPECT_TRUE(Record().Progress().IsConsecutiveClaimed);
    ASSERT_TRUE(PopUp().IsOpen());
    ASSERT_EQ(PopUp().Rewards().size(), 1u);
    const RewardWithAmount prize = PopUp().Rewards().front();
    // The milestone's prize is drawn at random, so the test accepts either form: 2 when it is a
    // GachaLabKey, and 10 for another type.
    EXPECT_TRUE(prize.type == RewardTypes::GachaLabKey ? prize.amount == 2 : prize.amount == 10)
        << static_cast<int>(prize.type) << " x" << prize.amount;
    EXPECT_EQ(Events("monthly_login_consecutive_reward_claimed"), 1);
    // Once claimed, the milestone stays closed although the streak is still 7, and its claimed
    // mark takes the place of the reward.
    EXPECT_FALSE(Interactable("ConsecutiveButton"));
    EXPECT_TRUE(session_->Session().Shown("ConsecutiveClaimed"));
    EXPECT_FALSE(session_->Session().Shown("ConsecutiveReward"));
}

TEST_F(MonthlyLoginTest, TodaysCardClickedAndCollectedCreditsItsReward) {
    OnDay(3);
    Calendar().Show();
    // Read before the click, so the later difference is the reward of day 3 alone.
    const int gems = DataController::I()->Progress().CurrentGemsAmount;
    EXPECT_FALSE(engine::ClickButton(World(), "Day4")) << "tomorrow is locked";
    ASSERT_TRUE(engine::ClickButton(World(), "Day3"));
    ASSERT_TRUE(engine::ClickButton(World(), "CollectButton"));
    // Day 3 has index 2, which stands for 10 gems in the weekly cycle.
    EXPECT_EQ(DataController::I()->Progress().CurrentGemsAmount, gems + 10);
    EXPECT_EQ(Record().Progress().MonthlyRewardsStatus[2], MonthlyLoginRewardStatus::Claimed);
    EXPECT_FALSE(Interactable("Day3"));
}

TEST_F(MonthlyLoginTest, ALateDayIsClaimedOnlyWhenItsAdRewards) {
    OnDay(10);
    Calendar().Show();
    // The connection is cut with the calendar already open. The late card can still be clicked, so
    // the refusal has to come when the ad is asked for.
    World().Net().SetReachability(save_test::kOffline);
    ASSERT_TRUE(engine::ClickButton(World(), "Day5"));
    // Advances past the full length of an ad, so that one which had started despite the missing
    // connection would have ended and claimed the day.
    session_->Advance(LocalAdProvider::DefaultPlaySeconds + 1.0);
    EXPECT_EQ(Record().Progress().MonthlyRewardsStatus[4], MonthlyLoginRewardStatus::Open)
        << "no internet, no ad";
    EXPECT_FALSE(PopUp().IsOpen());

    World().Net().SetReachability(kOnline);
    // The ad now plays but is closed before its reward. The day must stay open and late, so that
    // the player can try again.
    Ads().SetEnding(LocalAdProvider::Ending::ClosedEarly);
    ASSERT_TRUE(engine::ClickButton(World(), "Day5"));
    session_->Advance(LocalAdProvider::DefaultPlaySeconds + 1.0);
    EXPECT_EQ(Record().Progress().MonthlyRewardsStatus[4], MonthlyLoginRewardStatus::Open);
    EXPECT_FALSE(PopUp().IsOpen());
    EXPECT_TRUE(Card(5).IsItemLate());

    Ads().SetEnding(LocalAdProvider::Ending::Rewarded);
    ASSERT_TRUE(engine::ClickButton(World(), "Day5"));
    // The claim waits for the ad's result: clicking the card changes nothing in the record until
    // the ad has run to its end.
    EXPECT_EQ(Record().Progress().MonthlyRewardsStatus[4], MonthlyLoginRewardStatus::Open)
        << "before the ad ends";
    session_->Advance(LocalAdProvider::DefaultPlaySeconds + 1.0);
    EXPECT_EQ(Record().Progress().MonthlyRewardsStatus[4], MonthlyLoginRewardStatus::Claimed);
    // A day claimed through an ad is reported with the ending by_ad, where a card claimed on its
    // own day is reported with by_login.
    EXPECT_EQ(Events("monthly_login_day_5_reward_claimed_by_ad"), 1);
    ASSERT_TRUE(PopUp().IsOpen());
    // Day 5 has index 4, the shard day of the cycle, so a late claim pays the same three rewards
    // as a claim on time.
    ASSERT_EQ(PopUp().Rewards().size(), 3u);
    EXPECT_EQ(PopUp().Rewards()[0], (RewardWithAmount{RewardTypes::Vexiums, 2, false}));
    EXPECT_TRUE(RewardToShardHelper::IsWeaponShard(PopUp().Rewards()[1].type));
    EXPECT_TRUE(RewardToShardHelper::IsAugmentShard(PopUp().Rewards()[2].type));
    EXPECT_FALSE(Card(5).IsItemLate());
    EXPECT_FALSE(Interactable("Day5"));
}

} // namespace
