// The menu's reward popup in a booted game: what each kind of reward credits (normally and
// silently), the reveal on the world's clock, the order of a collect, a show while the popup is
// open, an empty list, a kind no grant credits, and the collect button pressed by name.

#include "core/events/ListenerToken.h"
#include "core/services/ServicesContainer.h"
#include "core/utilities/ArgumentException.h"
#include "data/augments/AugmentsDataController.h"
#include "data/energy/EnergyDataController.h"
#include "data/hub/DataController.h"
#include "data/store/StoreDataController.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "flow/RunTestSupport.h"
#include "popups/RewardGrantTable.h"
#include "popups/RewardPopUpController.h"
#include "popups/RewardPopUpReward.h"
#include "popups/RewardToShardHelper.h"
#include "support/HeardChannel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace vexium;
using run_test::RunSession;

namespace {

// A channel of the booted game with a listener that records what it hears.
class ChannelEar {
public:
    // Hooks the listener onto a channel that must already exist, so an ear is made after the boot
    // and hears nothing raised before its own construction.
    explicit ChannelEar(const std::shared_ptr<IntEventChannelSO>& channel) : channel_(channel) {
        // The lambda holds `this`, so the ear has to stay at one address from here until its
        // destructor takes the listener off.
        channel->onEvent->AddListener(token_, [this](int value) { values.push_back(value); });
    }
    ~ChannelEar() {
        // A test may end its session while an ear is still in scope. If the channel went with it,
        // the lock gives null and there is nothing left to unhook.
        if (const std::shared_ptr<IntEventChannelSO> channel = channel_.lock()) {
            channel->onEvent->RemoveListener(token_);
        }
    }
    // A copy would share the token, while the registered lambda would still write into the first
    // object.
    ChannelEar(const ChannelEar&) = delete;
    ChannelEar& operator=(const ChannelEar&) = delete;

    std::vector<int> values;

private:
    // Weak, so that an ear does not keep a channel alive past the game that owns it.
    std::weak_ptr<IntEventChannelSO> channel_;
    ListenerToken token_;
};

// Asks the controller anew on each call. The result therefore follows whichever session is booted,
// and two calls around a collect give the change.
int Coins() {
    return DataController::I()->Progress().CurrentCoinsAmount;
}
int Gems() {
    return DataController::I()->Progress().CurrentGemsAmount;
}
WeaponVariant Weapon(WeaponType type) {
    return WeaponDataController::I()->GetWeaponByType(type);
}
AugmentVariant Augment(AugmentType type) {
    return AugmentsDataController::I()->GetAugmentByType(type);
}

// Boots a whole game on its own temporary folder for each test, so credits and saves of one test
// do not reach the next. The tests compare against values read at their start and do not rely on
// the default amounts.
class RewardPopUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        session_.emplace(folder_.Path());
        ASSERT_TRUE(session_->Booted());
        ASSERT_NE(RewardPopUpController::I(), nullptr);
        // Attached last, so badge updates raised during the boot are not recorded and each test
        // starts from an empty list.
        badges_.emplace(Assets().updateBadgesChannel);
    }
    void TearDown() override {
        // The ear goes first, while the session that supplied its channel is still there to unhook
        // from.
        badges_.reset();
        session_.reset();
    }

    RunSession& Run() { return *session_; }
    engine::World& World() { return session_->World(); }
    const GameAssets& Assets() { return session_->Session().Assets(); }
    RewardPopUpController& PopUp() { return *RewardPopUpController::I(); }
    bool PopUpWrapperActive() { return Run().Session().Shown("RewardPopUpWrapper"); }
    // Counts over the audio history as a whole, which may hold earlier clicks. Callers take a
    // count before the action and subtract it.
    std::size_t Clicks() {
        const auto& history = World().System<engine::AudioSystem>().History();
        return static_cast<std::size_t>(
            std::count_if(history.begin(), history.end(),
                          [](const engine::AudioPlayEvent& play) { return play.source == "Click"; }));
    }
    // Lists the icons revealed so far, in the popup's order. This can be shorter than the reward
    // list while the reveal is running.
    std::vector<std::string> IconTexts() {
        std::vector<std::string> texts;
        for (const RewardPopUpReward* const icon : PopUp().ShownRewards()) {
            texts.push_back(icon->AmountText()->GetText());
        }
        return texts;
    }
    // Steps single frames of 1/60 s until `seconds` of game time have passed since `start`.
    void StepToGameTime(double start, double seconds) {
        // The 1e-9 absorbs rounding in the summed frame times, which could otherwise cost an extra
        // frame. The loop stops on the first frame at or past the target, so it can overshoot by
        // almost one frame: 0.32 s takes 20 frames, about 0.333 s.
        while (World().Time().Time() - start + 1e-9 < seconds) {
            World().Step(1.0 / 60.0);
        }
    }

    // Declared before the session that uses its path, so by reverse destruction order the folder
    // outlives it.
    save_test::TempFolder folder_;
    // In place before the session is built, so it can catch what the game logs from the boot
    // onwards. The test of the skipped kinds searches it.
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
    std::optional<RunSession> session_;
    std::optional<ChannelEar> badges_;
};

// One row of the grant table: the entry, what it changes and which counter channel tells of it.
struct GrantCase {
    const char* name;
    RewardWithAmount reward;
    // A function and not a value, because GoogleTest builds the table while registering the tests,
    // before any game is booted. It is called once before the show and once after the collect.
    std::function<int()> read;
    // The expected difference between the two reads, not the final amount.
    int change;
    // A pointer to a member, since the channels belong to the assets of a session that does not
    // exist yet. The test applies it to the assets of its own session.
    std::shared_ptr<IntEventChannelSO> GameAssets::*channel;
    // What the channel hears on a normal grant (the silent one hears nothing).
    std::function<std::vector<int>()> heard;
};

// The counters differ in what they send: coins, gems, Vexiums and energy send the new total, while
// both key channels send -1. The shotgun row packs level and shards into one number, so a single
// difference checks both: three shards give one level and leave two shards, 1 * 100 + 2 = 102. For
// the pistol and shield rows the `true` in the entry makes the amount count as levels, so 3 raises
// the pistol's level by 3.
std::vector<GrantCase> GrantCases() {
    return {
        {"Coins",
         {RewardTypes::Coins, 50, false},
         Coins,
         50,
         &GameAssets::onCoinsValueChangedChannel,
         [] { return std::vector<int>{Coins()}; }},
        {"Gems",
         {RewardTypes::Gems, 50, false},
         Gems,
         50,
         &GameAssets::onGemsValueChangedChannel,
         [] { return std::vector<int>{Gems()}; }},
        {"Vexiums",
         {RewardTypes::Vexiums, 7, false},
         [] { return DataController::I()->Progress().CurrentVexiumsAmount; },
         7,
         &GameAssets::onVexiumsValueChangedChannel,
         [] { return std::vector<int>{DataController::I()->Progress().CurrentVexiumsAmount}; }},
        {"Energy",
         {RewardTypes::Energy, 3, false},
         [] { return EnergyDataController::I()->Progress().TotalEnergy; },
         3,
         &GameAssets::onEnergyValueChangedChannel,
         [] { return std::vector<int>{EnergyDataController::I()->Progress().TotalEnergy}; }},
        {"LabKeys",
         {RewardTypes::GachaLabKey, 2, false},
         [] { return StoreDataController::I()->Progress().CurrentLabKeys; },
         2,
         &GameAssets::onLabKeyValueChangedChannel,
         [] { return std::vector<int>{-1}; }},
        {"SecretKeys",
         {RewardTypes::GachaSecretKey, 1, false},
         [] { return StoreDataController::I()->Progress().CurrentSecretKeys; },
         1,
         &GameAssets::onSecretKeyValueChangedChannel,
         [] { return std::vector<int>{-1}; }},
        // A locked weapon's first shard unlocks it and is used up.
        {"ShardsOfALockedWeapon",
         {RewardTypes::ShardWeaponShotgun, 3, false},
         [] { return Weapon(WeaponType::Shotgun).Level * 100 + Weapon(WeaponType::Shotgun).ShardsAmount; },
         102,
         &GameAssets::onShardsValueChangedChannel,
         [] { return std::vector<int>{2}; }},
        {"PistolLevels",
         {RewardTypes::ShardWeaponPistol, 3, true},
         [] { return Weapon(WeaponType::Pistol).Level; },
         3,
         &GameAssets::onShardsValueChangedChannel,
         nullptr},
        // A whole weapon is a level whatever the entry says.
        {"WholeLopata",
         {RewardTypes::WeaponLopata, 1, false},
         [] { return Weapon(WeaponType::Lopata).Level; },
         1,
         &GameAssets::onShardsValueChangedChannel,
         nullptr},
        {"DoubleWeaponShards",
         {RewardTypes::ShardAugmentDoubleWeapon, 4, false},
         [] { return Augment(AugmentType::DoubleWeapon).ShardsAmount; },
         4,
         &GameAssets::onShardsValueChangedChannel,
         [] { return std::vector<int>{Augment(AugmentType::DoubleWeapon).ShardsAmount}; }},
        {"ShieldLevels",
         {RewardTypes::ShardAugmentShield, 1, true},
         [] { return Augment(AugmentType::Shield).Level; },
         1,
         &GameAssets::onShardsValueChangedChannel,
         nullptr},
    };
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GrantCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const GrantCase& row, std::ostream* out) {
    *out << row.name;
}

// The bool chooses the silent grant, so each of the 11 rows runs twice, 22 tests in all.
class RewardGrantTest : public RewardPopUpTest,
                        public ::testing::WithParamInterface<std::tuple<GrantCase, bool>> {};

TEST_P(RewardGrantTest, EachKindIsCreditedByItsOwnerAndTheSilentGrantLeavesItsCounterQuiet) {
    const auto& [row, silent] = GetParam();
    // Listens from before the show, so a counter raised too early, at the show instead of the
    // collect, would be recorded too.
    ChannelEar counter(Assets().*row.channel);
    const int before = row.read();
    if (silent) {
        // The empty second argument gives the popup no action, so the collect also has to work
        // without one.
        PopUp().ShowSilentRewardPopup({row.reward}, {});
    } else {
        PopUp().ShowRewardPopup({row.reward}, {});
    }
    // The credit happens here. The show alone changes no amount, which is why the first read can
    // be taken before it.
    PopUp().CollectRewards();
    EXPECT_EQ(row.read() - before, row.change);
    if (silent) {
        EXPECT_TRUE(counter.values.empty()) << "heard " << counter.values.size() << " values";
    } else if (row.heard) {
        // The whole list is compared, so a channel raised twice for one credit fails even when the
        // value is right.
        EXPECT_EQ(counter.values, row.heard());
    } else {
        EXPECT_FALSE(counter.values.empty());
    }
    // Silence covers the counter only: the badges are raised once, with 0, in both modes.
    EXPECT_EQ(badges_->values, std::vector<int>({0}));
}

INSTANTIATE_TEST_SUITE_P(GrantTable, RewardGrantTest,
                         ::testing::Combine(::testing::ValuesIn(GrantCases()), ::testing::Bool()),
                         [](const auto& test) {
                             // GoogleTest accepts only letters, digits and underscores here and
                             // needs unique names, so a row's name can have no spaces. The suffix
                             // keeps its two runs apart, as in CoinsSilent and CoinsNormal.
                             return std::string(std::get<0>(test.param).name) +
                                    (std::get<1>(test.param) ? "Silent" : "Normal");
                         });

TEST_F(RewardPopUpTest, ASilentGrantIsSavedAndStillRestartsTheEnergyTimer) {
    ChannelEar timer(Assets().onUpdateEnergyTimerChannel);
    const int gems = Gems();
    PopUp().ShowSilentRewardPopup({{RewardTypes::Gems, 50, false}, {RewardTypes::Energy, 2, false}}, {});
    PopUp().CollectRewards();
    // The timer channel is separate from the energy counter, which stays quiet on a silent grant.
    // Only the energy entry accounts for this one value.
    EXPECT_EQ(timer.values, std::vector<int>({0}));
    // The first game has to end before the second opens the same folder. From then on the helpers
    // that go through the controllers read the second game.
    session_.reset();
    RunSession again(folder_.Path());
    ASSERT_TRUE(again.Booted());
    // Compares the amount loaded from disk with the one before the show, so a credit held only in
    // memory would fail here.
    EXPECT_EQ(Gems(), gems + 50);
}

TEST_F(RewardPopUpTest, TheIconsComeOneEveryThreeTenthsOfGameTimeAndAnEarlyCollectStillCreditsAll) {
    const int coins = Coins();
    const int gems = Gems();
    // The boot may already have used up game time, so the reveal is timed from the moment of the
    // show.
    const double start = World().Time().Time();
    PopUp().ShowRewardPopup({{RewardTypes::Coins, 12500, false},
                             {RewardTypes::Gems, 150000, false},
                             {RewardTypes::ShardWeaponPistol, 3, true}},
                            {});
    EXPECT_TRUE(PopUpWrapperActive());
    // The first icon is there before any frame is stepped. Amounts are shortened on the icon,
    // 12500 to x12.5K, while the credit further down is the full number.
    EXPECT_EQ(IconTexts(), std::vector<std::string>({"x12.5K"}));
    // Stops after 17 frames, about 0.283 s, just short of the second icon.
    StepToGameTime(start, 0.27);
    EXPECT_EQ(IconTexts().size(), 1u);
    StepToGameTime(start, 0.32);
    EXPECT_EQ(IconTexts(), std::vector<std::string>({"x12.5K", "x150K"}));
    // Between the second icon at 0.3 s and the third at 0.6 s, so the collect meets a reveal that
    // is still running.
    StepToGameTime(start, 0.45);
    PopUp().CollectRewards();
    EXPECT_EQ(Coins() - coins, 12500);
    EXPECT_EQ(Gems() - gems, 150000);
    EXPECT_FALSE(PopUpWrapperActive());
    // Well past 0.6 s, when the third icon would have come had the reveal gone on.
    StepToGameTime(start, 1.0);
    EXPECT_TRUE(PopUp().ShownRewards().empty()) << "the stopped reveal adds no icon to a closed popup";
}

TEST_F(RewardPopUpTest, ACollectCreditsInListOrderHidingAtTheFirstThenRaisesTheBadgesOnceAndRunsTheAction) {
    std::vector<std::string> journal;
    // A second listener on the coins channel, kept apart from the journal so that the credits can
    // be counted on their own.
    ChannelEar coins(Assets().onCoinsValueChangedChannel);
    ListenerToken token;
    // One token serves three listeners because each sits on a different channel. The journal notes
    // whether the popup is open at the very moment of the credit, which cannot be seen after the
    // collect returns.
    Assets().onCoinsValueChangedChannel->onEvent->AddListener(
        token, [&](int) { journal.push_back(PopUpWrapperActive() ? "coins, open" : "coins, hidden"); });
    Assets().onGemsValueChangedChannel->onEvent->AddListener(
        token, [&](int) { journal.push_back(PopUpWrapperActive() ? "gems, open" : "gems, hidden"); });
    Assets().updateBadgesChannel->onEvent->AddListener(
        token, [&](int value) { journal.push_back("badges " + std::to_string(value)); });
    const std::size_t clicksBefore = Clicks();
    PopUp().ShowRewardPopup({{RewardTypes::Coins, 10, false}, {RewardTypes::Gems, 5, false}},
                            [&] { journal.push_back("action"); });
    PopUp().CollectRewards();
    // Each entry is credited, then the popup hides: the first credit still sees it open.
    EXPECT_EQ(journal, std::vector<std::string>({"coins, open", "gems, hidden", "badges 0", "action"}));
    EXPECT_EQ(Clicks() - clicksBefore, 2u) << "one click cue per credited entry";
    // These lambdas refer to locals of this test, while the game runs on until TearDown. They must
    // come off before the test returns.
    Assets().onCoinsValueChangedChannel->onEvent->RemoveListener(token);
    Assets().onGemsValueChangedChannel->onEvent->RemoveListener(token);
    Assets().updateBadgesChannel->onEvent->RemoveListener(token);

    // The button is gone with the popup: a second collect credits nothing again.
    PopUp().CollectRewards();
    EXPECT_EQ(coins.values.size(), 1u);
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(RewardPopUpTest, AShowWhileTheLastIsOpenWaitsForItsCollectAndIsCreditedInItsTurn) {
    std::vector<std::string> actions;
    const int coins = Coins();
    const int gems = Gems();
    PopUp().ShowRewardPopup({{RewardTypes::Coins, 10, false}}, [&] { actions.push_back("first"); });
    // Differs from the first show in kind and in mode, so a mix-up between the open show and a
    // waiting one becomes visible.
    PopUp().ShowSilentRewardPopup({{RewardTypes::Gems, 5, false}}, [&] { actions.push_back("second"); });
    RewardPopUpController::ShowRewardPopup(RewardWithAmount{RewardTypes::Coins, 1, false},
                                           [&] { actions.push_back("third"); });
    // The later shows are not merged into the open list: it still holds its one entry, and the
    // other two are counted as waiting.
    EXPECT_EQ(PopUp().Rewards(), std::vector<RewardWithAmount>({{RewardTypes::Coins, 10, false}}));
    EXPECT_EQ(PopUp().WaitingShows(), 2u);

    PopUp().CollectRewards();
    EXPECT_EQ(Coins() - coins, 10);
    EXPECT_TRUE(PopUpWrapperActive()) << "the waiting show opens at once";
    // The mode belongs to the show that is now open and travels with it through the queue. The
    // third show, asked for last, is a normal one.
    EXPECT_TRUE(PopUp().IsSilent());
    EXPECT_EQ(Gems(), gems) << "nothing is credited before its own collect";
    PopUp().CollectRewards();
    PopUp().CollectRewards();
    EXPECT_EQ(Gems() - gems, 5);
    // The 10 of the first show and the 1 of the third, credited by separate collects.
    EXPECT_EQ(Coins() - coins, 11);
    EXPECT_EQ(actions, std::vector<std::string>({"first", "second", "third"}));
    EXPECT_FALSE(PopUpWrapperActive());
    // One raise per collect, not one for the whole queue.
    EXPECT_EQ(badges_->values, std::vector<int>({0, 0, 0}));
}

TEST_F(RewardPopUpTest, AnEmptyListClosesOnCollectAfterTheBadgesAndTheAction) {
    int actions = 0;
    // In an ordinary collect the popup hides with the first credited entry. An empty list has no
    // such entry, so the closing has to come about without it.
    PopUp().ShowRewardPopup(std::vector<RewardWithAmount>{}, [&] { ++actions; });
    EXPECT_TRUE(PopUpWrapperActive());
    PopUp().CollectRewards();
    EXPECT_FALSE(PopUpWrapperActive());
    EXPECT_FALSE(PopUp().IsOpen());
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(badges_->values, std::vector<int>({0}));
}

TEST_F(RewardPopUpTest, AKindNoGrantCreditsIsSkippedWithAnErrorAndTheRestOfTheCollectGoesOn) {
    const int coins = Coins();
    const int gems = Gems();
    int actions = 0;
    // The two kinds that cannot be credited stand between two that can, so a collect that gave up
    // at the first failure would lose the gems.
    PopUp().ShowRewardPopup({{RewardTypes::Coins, 10, false},
                             {RewardTypes::Experience, 40, false},
                             {static_cast<RewardTypes>(99), 1, false},
                             {RewardTypes::Gems, 3, false}},
                            [&] { ++actions; });
    PopUp().CollectRewards();
    EXPECT_EQ(Coins() - coins, 10);
    EXPECT_EQ(Gems() - gems, 3);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(badges_->values, std::vector<int>({0}));
    EXPECT_TRUE(log_.Contains("skipped a reward that cannot be granted (Type: Experience)"));
    // A value outside the named kinds is logged as its number, and it must not break the building
    // of the message.
    EXPECT_TRUE(log_.Contains("skipped a reward that cannot be granted (Type: 99)"));
}

TEST_F(RewardPopUpTest, TheCollectButtonPressedByNameCreditsAndClosesThePopup) {
    const int coins = Coins();
    bool collected = false;
    RewardPopUpController::ShowRewardPopup(RewardWithAmount{RewardTypes::Coins, 100, false},
                                           [&] { collected = true; });
    Run().Advance(0.5);
    // Goes through the button itself and not through CollectRewards, so this also covers the
    // wiring between the two.
    ASSERT_TRUE(engine::ClickButton(World(), "CollectButton"));
    EXPECT_EQ(Coins() - coins, 100);
    EXPECT_TRUE(collected);
    Run().Advance(0.1);
    EXPECT_FALSE(PopUpWrapperActive());
    EXPECT_FALSE(engine::ClickButton(World(), "CollectButton")) << "the button hides with the popup";
}

// With the default records the legendary weapons are Sniper, LightWhip and Lopata, and the legendary
// augments Waiver, ReloadTaser, KillerDrone and Shield: every one of them is drawn, the last too.
TEST_F(RewardPopUpTest, TheRandomLegendaryShardDrawsEveryLegendaryEntry) {
    // The fixed seed makes the draws the same on each run, so the test cannot pass on one run and
    // fail on the next.
    engine::Random random(11u);
    std::set<RewardTypes> weapons;
    std::set<RewardTypes> augments;
    // With four augments drawn evenly, the chance of missing one in 200 draws is about 4 *
    // 0.75^200, which is practically nil. A missing entry thus means it cannot be drawn.
    for (int i = 0; i < 200; ++i) {
        weapons.insert(RewardToShardHelper::GetRandomLegendaryWeaponType(random));
        augments.insert(RewardToShardHelper::GetRandomLegendaryAugmentType(random));
    }
    // Equality of sets checks both ways: no legendary weapon is missing and no other kind was
    // drawn.
    EXPECT_EQ(weapons,
              std::set<RewardTypes>({RewardTypes::ShardWeaponSniper, RewardTypes::ShardWeaponLightWhip,
                                     RewardTypes::ShardWeaponLopata}));
    EXPECT_EQ(augments,
              std::set<RewardTypes>({RewardTypes::ShardAugmentWaiver, RewardTypes::ShardAugmentReloadTaser,
                                     RewardTypes::ShardAugmentKillerDrone, RewardTypes::ShardAugmentShield}));
}

} // namespace
