// The account level-up popup in a booted game: the unlock table by level (the Shotgun owned or not
// at 7), the collect that credits at once and the weapon and notice half a second later, the
// notice's tutorial codes (31 on step 3.1, else the level), several levels in turn, a collect before
// the icons are all shown, and the level-up table that refuses what the popup cannot grant.

#include "core/events/ListenerToken.h"
#include "core/services/ServicesContainer.h"
#include "core/utilities/ArgumentException.h"
#include "data/hub/DataController.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/persist/JsonValue.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQueries.h"
#include "flow/RunTestSupport.h"
#include "popups/levelup/LevelUp.h"
#include "popups/levelup/LevelUpSO.h"
#include "popups/levelup/UnlockFeature.h"
#include "support/HeardChannel.h"
#include "tutorial/TutorialControlService.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace vexium;

namespace {

// Boots a game for the popup tests and follows a level-up from Enable, through the collect that
// credits the rewards, to the delayed close that grants the weapon, runs the caller's action and
// plays the unlock notice. Simulated time is stepped past LevelUp::CloseDelay and then
// UnlockFeature::NoticeSeconds, because the later effects appear only after those waits. Listeners
// on two event channels record the tutorial codes and badge updates. Further tests without a game
// check that the reward table and the collect refuse rewards the popup cannot grant.
class LevelUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        session_.emplace(folder_.Path());
        ASSERT_TRUE(session_->Booted());
        levelUp_ = World().FindObjectOfType<LevelUp>(true);
        ASSERT_NE(levelUp_, nullptr);
        const GameAssets& assets = session_->Session().Assets();
        // The listeners are added once the game has booted, so codes and badge values raised
        // during the launch are not recorded.
        assets.tutorialTriggerEvent->event.AddListener(
            codesToken_, [this](const void*, int code) { codes_.push_back(code); });
        assets.updateBadgesChannel->onEvent->AddListener(badgesToken_,
                                                         [this](int value) { badges_.push_back(value); });
    }
    // The listeners capture this fixture and their channels are reached through the session, so
    // they are removed before the session is reset.
    void TearDown() override {
        const GameAssets& assets = session_->Session().Assets();
        assets.tutorialTriggerEvent->event.RemoveListener(codesToken_);
        assets.updateBadgesChannel->onEvent->RemoveListener(badgesToken_);
        session_.reset();
    }

    engine::World& World() { return session_->World(); }
    bool Shown(const char* name) { return session_->Session().Shown(name); }
    std::string Text(const char* name) {
        const engine::Text* const text = engine::FindUi<engine::Text>(World(), name);
        return text != nullptr ? text->GetText() : "<hidden>";
    }
    int WeaponLevel(WeaponType type) { return WeaponDataController::I()->GetWeaponByType(type).Level; }
    // Sets the weapon to level 1, which these tests take as owned; level 0 means not owned.
    void Own(WeaponType type) { WeaponDataController::I()->WeaponEvolvedByLevel(type, 1, true); }
    int Gems() { return DataController::I()->Progress().CurrentGemsAmount; }
    // The first coin and gem amounts of a level in the shipped table.
    std::vector<RewardWithAmount> RewardsOf(int level) {
        // Reads the shipped table through the world's assets, so the expected amounts follow the
        // data and need no change here when a level's rewards are tuned.
        return levelup::LevelUpSO::Load(World().Assets())->RewardsOf(level);
    }
    // Adds up the entries of one type: for Coins 5, Gems 7 and Gems 3, asking for Gems gives 10. A
    // type that is not in the list gives 0.
    int AmountOf(const std::vector<RewardWithAmount>& rewards, RewardTypes type) {
        int total = 0;
        for (const RewardWithAmount& reward : rewards) {
            total += reward.type == type ? reward.amount : 0;
        }
        return total;
    }
    UnlockFeature& Notice() { return *World().FindObjectOfType<UnlockFeature>(true); }

    save_test::TempFolder folder_;
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
    // Declared after the folder and the log capture, so it would also be destroyed before them if
    // TearDown had not already reset it.
    std::optional<run_test::RunSession> session_;
    LevelUp* levelUp_ = nullptr;
    ListenerToken codesToken_;
    ListenerToken badgesToken_;
    // Codes in the order they were raised, which lets a test look at the first one or compare the
    // whole sequence.
    std::vector<int> codes_;
    std::vector<int> badges_;
};

// One level and what its popup should show. unlocked is the whole unlock section and main its text
// and image: level 6 has the section without the main part and shows the trials instead. text and
// imageSize are compared only when main is true.
struct UnlockCase {
    const char* name;
    int level;
    bool shotgunOwned;
    bool unlocked;
    bool main;
    const char* text;
    float imageSize;
    bool second;
    bool piggy;
    bool trials;
};

std::ostream& operator<<(std::ostream& out, const UnlockCase& unlock) {
    return out << unlock.name;
}

// Takes the parameter through WithParamInterface because LevelUpTest already derives from
// testing::Test; TestWithParam would bring in a second Test base.
class LevelUpUnlockTest : public LevelUpTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(LevelUpUnlockTest, ThePopupShowsTheLevelAndWhatItUnlocks) {
    const UnlockCase& unlock = GetParam();
    // The weapon is owned before the popup opens, since level 7 is expected to show no unlock at
    // all in that case.
    if (unlock.shotgunOwned) {
        Own(WeaponType::Shotgun);
    }
    levelUp_->Enable(unlock.level, nullptr);
    EXPECT_EQ(Text("LevelUpLevel"), std::to_string(unlock.level));
    EXPECT_EQ(levelUp_->Rewards(), RewardsOf(unlock.level));
    EXPECT_EQ(Shown("LevelUpUnlocked"), unlock.unlocked);
    EXPECT_EQ(Shown("LevelUpUnlockedMain"), unlock.main);
    EXPECT_EQ(Shown("LevelUpSecondFeature"), unlock.second);
    EXPECT_EQ(Shown("LevelUpPiggyBank"), unlock.piggy);
    EXPECT_EQ(Shown("LevelUpTrials"), unlock.trials);
    if (unlock.main) {
        EXPECT_EQ(Text("LevelUpUnlockedText"), unlock.text);
        const engine::Image* const image = engine::FindUi<engine::Image>(World(), "LevelUpUnlockedImage");
        ASSERT_NE(image, nullptr);
        // Weapon images are expected at 500 wide and feature images at 200, so this also tells
        // whether the popup used the right kind of picture.
        EXPECT_EQ(image->GetGameObject().GetComponent<engine::RectTransform>()->SizeDelta().x,
                  unlock.imageSize);
    }
}

// Level 7 appears twice, with and without the Shotgun, because ownership changes what it unlocks.
// Levels 8 and 16 show rewards and no unlock section, one between unlocking levels and one above
// the last of them.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelUpUnlockTest,
    ::testing::Values(
        UnlockCase{"store", 2, false, true, true, "Store", 200.0f, true, false, false},
        UnlockCase{"daily tasks", 3, false, true, true, "Daily Tasks", 200.0f, false, false, false},
        UnlockCase{"monthly login", 4, false, true, true, "Monthly Login", 200.0f, false, true, false},
        UnlockCase{"evolve", 5, false, true, true, "Evolve", 200.0f, false, false, false},
        UnlockCase{"trials", 6, false, true, false, "", 0.0f, false, false, true},
        UnlockCase{"shotgun", 7, false, true, true, "Shotgun", 500.0f, false, false, false},
        UnlockCase{"shotgun owned", 7, true, false, false, "", 0.0f, false, false, false},
        UnlockCase{"rewards only", 8, false, false, false, "", 0.0f, false, false, false},
        UnlockCase{"sniper", 10, false, true, true, "Sniper", 500.0f, false, false, false},
        UnlockCase{"rifle", 15, false, true, true, "Rifle", 500.0f, false, false, false},
        UnlockCase{"above fifteen", 16, false, false, false, "", 0.0f, false, false, false}),
    [](const ::testing::TestParamInfo<UnlockCase>& param) { return "Case" + std::to_string(param.index); });

TEST_F(LevelUpTest, CollectingLevelSevenCreditsAtOnceThenGrantsTheShotgunAndItsNoticeRaisesSeven) {
    ASSERT_EQ(WeaponLevel(WeaponType::Shotgun), 0);
    // Taken before the popup opens, so the comparison after the click measures this level's
    // credit.
    const int gems = Gems();
    bool closed = false;
    levelUp_->Enable(7, [&closed] { closed = true; });
    ASSERT_TRUE(engine::ClickButton(World(), "LevelUpCollectButton"));
    EXPECT_EQ(Gems(), gems + AmountOf(RewardsOf(7), RewardTypes::Gems)) << "credited on the click";
    EXPECT_FALSE(Shown("LevelUpWrapper"));
    EXPECT_EQ(WeaponLevel(WeaponType::Shotgun), 0) << "the weapon waits for the close";

    // The extra 0.05 seconds carries the world safely over the delay, whatever way the time is
    // split into frames.
    World().StepSeconds(LevelUp::CloseDelay + 0.05);
    EXPECT_EQ(WeaponLevel(WeaponType::Shotgun), 1);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Shown("LevelUpPopup"));
    EXPECT_TRUE(Shown("UnlockFeatureNotice"));
    EXPECT_EQ(Text("UnlockFeatureText"), "Shotgun");
    // The close has finished and the notice is on screen, yet no code has been raised: the code
    // waits for the notice to end.
    EXPECT_TRUE(codes_.empty());

    World().StepSeconds(UnlockFeature::NoticeSeconds + 0.05);
    EXPECT_FALSE(Shown("UnlockFeatureNotice"));
    // Comparing the whole vector also proves that the code was raised once and that no other code
    // came with it.
    EXPECT_EQ(codes_, std::vector<int>{7});
    ASSERT_FALSE(badges_.empty());
    // Other badge values may have been sent earlier; the test fixes only the last one, which must
    // be 0.
    EXPECT_EQ(badges_.back(), 0);
}

TEST_F(LevelUpTest, LevelSevenWithTheShotgunOwnedGrantsNoWeaponAndPlaysNoNotice) {
    Own(WeaponType::Shotgun);
    levelUp_->Enable(7, nullptr);
    levelUp_->Close();
    // Waits for the close and a full notice together. A notice that had started would be over by
    // now, so IsPlaying alone would not reveal it; the empty code list does.
    World().StepSeconds(LevelUp::CloseDelay + UnlockFeature::NoticeSeconds + 0.1);
    EXPECT_EQ(WeaponLevel(WeaponType::Shotgun), 1);
    EXPECT_FALSE(Notice().IsPlaying());
    EXPECT_TRUE(codes_.empty());
}

// One level, whether the tutorial stands on step 3.1, and the code that the notice should raise.
struct CodeCase {
    const char* name;
    int level;
    bool onWeaponryStep;
    int code;
};

std::ostream& operator<<(std::ostream& out, const CodeCase& code) {
    return out << code.name;
}

class UnlockCodeTest : public LevelUpTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(UnlockCodeTest, TheNoticeRaisesThirtyOneOnTheWeaponryStepElseItsLevel) {
    const CodeCase& code = GetParam();
    if (code.onWeaponryStep) {
        // The step is set before the popup opens and stays active until the notice has ended.
        ServicesContainer::GetService<TutorialControlService>()->ChangeActiveStage(3, 1);
    }
    levelUp_->Enable(code.level, nullptr);
    levelUp_->Close();
    World().StepSeconds(LevelUp::CloseDelay + 0.05);
    // Drops what was recorded up to the close, so that front() below is the first code raised
    // while the notice runs.
    codes_.clear();
    World().StepSeconds(UnlockFeature::NoticeSeconds + 0.05);
    ASSERT_FALSE(codes_.empty());
    // Only the first code is compared; further codes heard during the same wait do not fail the
    // test.
    EXPECT_EQ(codes_.front(), code.code);
}

// Levels 2 and 5 appear both off and on step 3.1. Off it they raise 2 and 5; on it both raise 31,
// so the step takes precedence over the level.
INSTANTIATE_TEST_SUITE_P(Codes, UnlockCodeTest,
                         ::testing::Values(CodeCase{"store", 2, false, 2}, CodeCase{"evolve", 5, false, 5},
                                           CodeCase{"evolve on step 3.1", 5, true, 31},
                                           CodeCase{"store on step 3.1", 2, true, 31}),
                         [](const ::testing::TestParamInfo<CodeCase>& param) {
                             return "Case" + std::to_string(param.index);
                         });

TEST_F(LevelUpTest, SeveralLevelsAtOnceOpenThePopupForEachInTurnAndRunTheActionAfterTheLast) {
    const int gems = Gems();
    int actions = 0;
    // Both ends are included: 9 to 11 opens the popup three times.
    levelUp_->EnableLevels(9, 11, [&actions] { ++actions; });
    std::vector<int> shown;
    for (int opening = 0; opening < 3; ++opening) {
        ASSERT_TRUE(levelUp_->IsOpen());
        shown.push_back(levelUp_->CurrentLevel());
        // Checked at each opening, so an action that ran after the first or second level would be
        // caught before the last popup is collected.
        EXPECT_EQ(actions, 0);
        ASSERT_TRUE(engine::ClickButton(World(), "LevelUpCollectButton"));
        // The next level opens only after the close delay of the previous one, so time must pass
        // before the loop asks whether the popup is open again.
        World().StepSeconds(LevelUp::CloseDelay + 0.05);
    }
    EXPECT_EQ(shown, (std::vector<int>{9, 10, 11}));
    EXPECT_FALSE(levelUp_->IsOpen());
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(WeaponLevel(WeaponType::Sniper), 1) << "level 10's weapon is not lost";
    // The total equals the three levels' gems added once each, so neither a level credited twice
    // nor one left out can pass.
    EXPECT_EQ(Gems(), gems + AmountOf(RewardsOf(9), RewardTypes::Gems) +
                          AmountOf(RewardsOf(10), RewardTypes::Gems) +
                          AmountOf(RewardsOf(11), RewardTypes::Gems));
}

TEST_F(LevelUpTest, ACollectBeforeEveryIconShowsStillCreditsTheWholeLevel) {
    const std::vector<RewardWithAmount> rewards = RewardsOf(10);
    // The test needs rewards whose icons are still hidden. With at least three entries and one
    // icon shown, two or more are still to come when Close is called.
    ASSERT_GE(rewards.size(), 3u);
    const int coins = session_->Coins();
    levelUp_->Enable(10, nullptr);
    EXPECT_EQ(levelUp_->ShownRewards().size(), 1u);
    levelUp_->Close();
    EXPECT_EQ(session_->Coins(), coins + AmountOf(rewards, RewardTypes::Coins));
    // Called again with no time stepped in between, while the first close is still waiting for its
    // delay.
    levelUp_->Close();
    EXPECT_EQ(session_->Coins(), coins + AmountOf(rewards, RewardTypes::Coins))
        << "a second tap credits nothing";
}

// A table made in code that slipped an Experience entry past the loader: the entry is skipped with
// an error, and the rest of the level, its weapon and the caller's action still follow.
TEST_F(LevelUpTest, AnEntryItCannotGrantIsSkippedAndTheCloseGoesOn) {
    levelup::LevelUpSO table;
    // The Experience entry comes first on purpose for the check: if the popup stopped at it, the 7
    // gems behind it would not be credited.
    table.rewards.push_back({10,
                             {{RewardTypes::Experience, 50, false},
                              {RewardTypes::Gems, 7, false},
                              {RewardTypes::WeaponShotgun, 1, false}}});
    // The popup shares ownership of the table, so it stays alive after this scope. The local table
    // has been moved from and is not read again.
    levelUp_->SetLevelUpSO(std::make_shared<const levelup::LevelUpSO>(std::move(table)));
    const int gems = Gems();
    bool closed = false;
    levelUp_->Enable(10, [&closed] { closed = true; });
    levelUp_->Close();
    World().StepSeconds(LevelUp::CloseDelay + 0.05);
    EXPECT_EQ(Gems(), gems + 7);
    // The WeaponShotgun entry grants nothing. The Sniper below comes from reaching level 10 and
    // not from the table, so a refused entry does not hold it back.
    EXPECT_EQ(WeaponLevel(WeaponType::Shotgun), 0);
    EXPECT_EQ(WeaponLevel(WeaponType::Sniper), 1);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Type: Experience"));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Type: WeaponShotgun"));
}

TEST(LevelUpRewardsTable, RefusesWhatThePopupCannotGrantNamingTheEntry) {
    // Makes a table with a single level whose first reward is valid Coins and whose second has the
    // type under test. A refusal must therefore name rewards[0].rewards[1], the second reward of
    // the first level.
    const auto table = [](const char* type) {
        return nlohmann::json{
            {"rewards",
             {{{"level", 3},
               {"rewards", {{{"type", "Coins"}, {"amount", 5}}, {{"type", type}, {"amount", 1}}}}}}}};
    };
    // The control case: the same table loads both entries with Gems, so the refusals below are due
    // to the type and not to the table's shape.
    EXPECT_EQ(levelup::LevelUpSO::FromJson(table("Gems")).RewardsOf(3).size(), 2u);
    for (const char* type : {"Experience", "WeaponShotgun", "WeaponPistol"}) {
        SCOPED_TRACE(type);
        try {
            (void)levelup::LevelUpSO::FromJson(table(type));
            // Reached only if the loader returned without throwing, which means that it accepted
            // the type.
            ADD_FAILURE() << "taken";
        } catch (const engine::JsonFieldError& error) {
            EXPECT_NE(std::string(error.what()).find("rewards[0].rewards[1]"), std::string::npos)
                << error.what();
        }
    }
    // A level with an empty reward list is refused as well, with the same kind of error.
    EXPECT_THROW((void)levelup::LevelUpSO::FromJson(
                     {{"rewards", {{{"level", 1}, {"rewards", nlohmann::json::array()}}}}}),
                 engine::JsonFieldError);
}

// The collect makes its own check and throws ArgumentOutOfRangeException, so a table built in
// code, which never passes through FromJson, still cannot credit these types. The call is made
// without a booted game.
TEST(LevelUpRewardsTable, TheCollectRefusesExperienceAndWholeWeapons) {
    EXPECT_THROW(LevelUp::CollectReward({RewardTypes::Experience, 10, false}), ArgumentOutOfRangeException);
    EXPECT_THROW(LevelUp::CollectReward({RewardTypes::WeaponRifle, 1, false}), ArgumentOutOfRangeException);
}

} // namespace
