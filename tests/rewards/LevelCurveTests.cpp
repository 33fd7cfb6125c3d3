/*
 * Checks how much experience each level takes and how gains fill the bar, complete levels and
 * start over with a new run. The LevelCurve tests read the curve alone, while LevelCurveTest puts
 * a LevelUpController into a small HUD and feeds it through the gainXp channel. A gain does not
 * complete levels at once: it starts a short countdown that later gains restart, and when that
 * ends a single event reports how many levels were completed.
 */
#include "rewards/RewardsTestWorld.h"

#include "core/channels/EventLevelUp.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/LevelUpController.h"
#include "rewards/LevelUpSO.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

using namespace vexium;
using rewards_test::RewardsTestWorld;

namespace {

class LevelCurveTest : public RewardsTestWorld {
protected:
    void SetUp() override {
        Build();
        engine::GameObject& hud = world.CreateGameObject("Hud");
        // The HUD sleeps until the controller has its objects and the run has started; it is
        // switched on at the very end of SetUp.
        hud.SetActive(false);
        barObject = &hud;
        engine::GameObject& fullEffect = world.CreateGameObject("Full", &hud.GetTransform());
        LevelUpController::SceneObjects objects;
        objects.levelTMP = hud.AddComponent<engine::Text>();
        objects.fillImage = world.CreateGameObject("Fill", &hud.GetTransform()).AddComponent<engine::Image>();
        objects.levelUpStats = std::make_shared<const LevelUpSO>(10, 20);
        objects.levelUpEvent = levelUp;
        objects.animationFillObject = fullEffect;
        // The same channel that Gain raises, which is how the tests reach the bar.
        objects.gainXpEvent = channels.gainXp;
        bar = &hud.AddComponent<LevelUpController>();
        bar->SetSceneObjects(std::move(objects));
        // Records the number of levels completed at once, not the level reached.
        levelUp->event.AddListener(token, [this](const void*, int levels) { levelUps.push_back(levels); });
        StartRun();
        hud.SetActive(true);
    }

    void Gain(float xp) { channels.gainXp->RaisedEvent(xp); }
    bool BarFull() const { return barObject->GetTransform().Find("Full")->GetGameObject().ActiveSelf(); }
    std::string LevelText() const { return barObject->GetComponent<engine::Text>()->GetText(); }

    std::shared_ptr<EventLevelUp> levelUp = std::make_shared<EventLevelUp>();
    std::vector<int> levelUps;
    LevelUpController* bar = nullptr;
    engine::GameObject* barObject = nullptr;
};

TEST(LevelCurve, EachLevelTakesItsNumberTimesItsStepsFactor) {
    const LevelUpSO curve(10, 20);
    // Level 10 still uses the first factor, 10 x 10 = 100; level 11 is the first to use the
    // second, 11 x 20 = 220.
    const std::pair<int, float> cases[] = {{1, 10.0f}, {9, 90.0f}, {10, 100.0f}, {11, 220.0f}, {20, 400.0f}};
    for (const auto& [level, target] : cases) {
        EXPECT_EQ(curve.TargetOf(level), target) << "level " << level;
    }
}

TEST(LevelCurve, FactorsOfZeroOrLessAreRefusedWhenTheCurveIsRead) {
    EXPECT_EQ(LevelUpSO::FromJson({{"firstTenLevels", 5}, {"fromTenAndAhead", 7}}).FromTenAndAhead(), 7);
    // Each table has one bad factor and one good one, so both checks are tested on their own.
    for (const nlohmann::json& json : {nlohmann::json{{"firstTenLevels", 0}, {"fromTenAndAhead", 7}},
                                       nlohmann::json{{"firstTenLevels", 5}, {"fromTenAndAhead", -2}}}) {
        EXPECT_THROW(LevelUpSO::FromJson(json), std::exception) << json.dump();
    }
}

TEST_F(LevelCurveTest, AGainWorthSeveralLevelsRaisesThemAllInOneEventAndKeepsTheSurplus) {
    // Levels 1, 2 and 3 take 10 + 20 + 30.
    Gain(65.0f);
    // The bar shows full at once, but the levels wait for the countdown.
    EXPECT_TRUE(levelUps.empty());
    EXPECT_TRUE(BarFull());
    StepFor(0.2);
    EXPECT_EQ(levelUps, std::vector<int>{3});
    EXPECT_EQ(bar->CurrentLevel(), 4);
    EXPECT_EQ(bar->CurrentXp(), 5.0f);
    // 65 - 60 leaves 5 towards level 4, which takes 4 x 10 = 40.
    EXPECT_EQ(bar->NextLevelTargetXp(), 40.0f);
    EXPECT_EQ(LevelText(), "4");
    // The bar-full effect waits for the pick.
    EXPECT_TRUE(BarFull());
    // This is the call that tells the bar a pick was made; it switches the effect off.
    bar->OnAugmentIncrement(AugmentType::Ricochet, 1);
    EXPECT_FALSE(BarFull());
}

TEST_F(LevelCurveTest, ExperienceExactlyAtTheTargetCompletesTheLevel) {
    // Level 1 takes exactly 10, so reaching the target is enough and nothing is left over.
    Gain(10.0f);
    StepFor(0.2);
    EXPECT_EQ(levelUps, std::vector<int>{1});
    EXPECT_EQ(bar->CurrentXp(), 0.0f);
}

TEST_F(LevelCurveTest, QuickGainsPostponeTheCheckUntilTheLastOneAndItCountsThemAll) {
    Gain(12.0f);
    for (int i = 0; i < 5; ++i) {
        // Five gaps of 0.1 s add up to more than the 0.2 s that is enough after a single gain, so
        // each gain must restart the countdown for the list to stay empty.
        StepFor(0.1);
        Gain(5.0f);
    }
    EXPECT_TRUE(levelUps.empty());
    StepFor(0.2);
    // 37 in all: levels 1 and 2 (10 + 20), 7 left of level 3.
    EXPECT_EQ(levelUps, std::vector<int>{2});
    EXPECT_EQ(bar->CurrentXp(), 7.0f);
}

TEST_F(LevelCurveTest, TheCheckRunsInRealTimeWhileTheRunIsPaused) {
    world.Time().SetTimeScale(0.0f);
    Gain(10.0f);
    // The same 0.2 s as in a running game, although the time scale is 0.
    StepFor(0.2);
    EXPECT_EQ(levelUps, std::vector<int>{1});
}

TEST_F(LevelCurveTest, ExperienceCollectedWhileTheHeroIsDeadWaitsForTheRevive) {
    GameManager::HeroDied("test");
    Gain(50.0f);
    StepFor(0.5);
    EXPECT_TRUE(levelUps.empty());
    EXPECT_TRUE(BarFull());
    EXPECT_EQ(bar->CurrentLevel(), 1);
    // Revived with no further gain: the full bar is checked at once, and counts every level.
    GameManager::PlayerRevived();
    StepFor(0.2);
    // Of the 50, levels 1 and 2 take 30; the 20 left is short of the 30 for level 3, so two levels
    // are reported.
    EXPECT_EQ(levelUps, std::vector<int>{2});
    EXPECT_EQ(bar->CurrentLevel(), 3);
}

TEST_F(LevelCurveTest, ANewRunStartsAtLevelOneAndACheckLeftFromTheLastRunRaisesNothing) {
    Gain(25.0f);
    // The run's HUD goes while the check still counts down.
    barObject->SetActive(false);
    // Switching the HUD back on stands for the next run: the 25 gathered before, enough to
    // complete level 1, must be gone along with its countdown.
    barObject->SetActive(true);
    EXPECT_EQ(bar->CurrentLevel(), 1);
    EXPECT_EQ(bar->CurrentXp(), 0.0f);
    EXPECT_EQ(bar->NextLevelTargetXp(), 10.0f);
    EXPECT_FALSE(bar->LevelCheckPending());
    StepFor(0.5);
    EXPECT_TRUE(levelUps.empty());
    EXPECT_FALSE(BarFull());
}

} // namespace
