/*
 * Drives a boss's attack cooldowns tick by tick in a bare engine world, and checks how the attack
 * container is read from JSON. The fixture builds a control from a dictionary of stats. Cooldowns
 * are then drawn on enabling, counted down on each tick and turned into ready attacks, from which
 * a random one is picked by range class. Picking and starting are separate calls, and a started
 * attack holds the countdown until it is finished. Exact float comparisons rely on the chosen tick
 * lengths, so changing a tick can change the expected values.
 */
#include "enemies/bosses/UniqueAttacksContainerSo.h"
#include "enemies/bosses/UniqueAttacksControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/persist/JsonValue.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <memory>
#include <string>

using namespace vexium;

namespace {

// Equal minimum and maximum cooldowns make the draw predictable, which most tests here use to know
// the exact tick of readiness.
UniqueAttacksContainerSo::Stats Attack(UniqueAttackType type, AttackRangeType range, float minCooldown,
                                       float maxCooldown) {
    UniqueAttackStatsSo stats;
    stats.uniqueAttackType = type;
    stats.attackRangeType = range;
    stats.minAttackCooldown = minCooldown;
    stats.maxAttackCooldown = maxCooldown;
    return std::make_shared<const UniqueAttackStatsSo>(stats);
}

class UniqueAttacks : public ::testing::Test {
protected:
    // A fixed seed makes the cooldown draws and the random picks repeat from run to run.
    UniqueAttacks() { world.Rng().Seed(7); }

    // A boss's control with these attacks, counting down every `tick` seconds.
    UniqueAttacksControl& Control(std::initializer_list<UniqueAttacksContainerSo::Stats> attacks,
                                  float tick) {
        UniqueAttacksContainerSo::StatsDictionary dictionary;
        for (const UniqueAttacksContainerSo::Stats& attack : attacks) {
            // Each attack is filed under its own type, so the helper cannot produce the mismatched
            // key that the JSON test below covers.
            dictionary.Add(attack->uniqueAttackType, attack);
        }
        engine::GameObject& boss = world.CreateGameObject("Boss");
        UniqueAttacksControl& control = boss.AddComponent<UniqueAttacksControl>();
        UniqueAttacksSettingsSo settings;
        settings.attacksCheckDelay = tick;
        control.SetUniqueAttacksSettings(std::make_shared<const UniqueAttacksSettingsSo>(settings));
        control.InitializeUniqueAttacks(
            std::make_shared<const UniqueAttacksContainerSo>(BossType::BazookaBoss, std::move(dictionary)));
        // Tick() steps by the length given to the latest Control() call. A test that builds
        // several controls has to finish with one before making the next.
        tick_ = tick;
        return control;
    }

    // One frame that holds exactly one count-down tick.
    void Tick(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) {
            // The extra 0.01 s keeps rounding from leaving the frame just short of a tick, while
            // staying far below a second one: a 0.2 s tick gets a 0.21 s frame.
            world.Step(static_cast<double>(tick_) + 0.01);
        }
    }

    engine::World world;
    float tick_ = 0.2f;
};

TEST_F(UniqueAttacks, AOneSecondCooldownIsReadyAtTheFourthQuarterTickButOnlyAtTheSixthTickOfAFifth) {
    // Quarters are exact in binary, so 1.0 minus four times 0.25 is exactly zero. A fifth is not:
    // five float subtractions of 0.2 leave a tiny positive remainder, and the attack has to wait
    // for the sixth tick.
    for (const auto& [tick, readyAt] : {std::pair{0.25f, 4}, std::pair{0.2f, 6}}) {
        UniqueAttacksControl& control =
            Control({Attack(UniqueAttackType::Charge, AttackRangeType::Middle, 1.0f, 1.0f)}, tick);
        control.EnableUniqueAttacks();
        Tick(readyAt - 1);
        EXPECT_TRUE(control.ReadyAttacks().empty())
            << "tick " << tick << ": left " << *control.RemainingCooldown(UniqueAttackType::Charge);
        // Shows that the wait comes from the cooldown itself still being above zero, not from a
        // late update of the ready set.
        EXPECT_GT(*control.RemainingCooldown(UniqueAttackType::Charge), 0.0f);
        Tick();
        EXPECT_TRUE(control.ReadyAttacks().contains(UniqueAttackType::Charge)) << "tick " << tick;
        EXPECT_EQ(control.GetRandomReadyAttack(AttackRangeType::Middle), UniqueAttackType::Charge);
        // The world is shared by both rounds, so this boss is switched off before the next one
        // starts counting.
        control.GetGameObject().SetActive(false);
    }
}

// Draws lie between -2 and 0. Readiness is decided on a tick, not on enabling, so even a negative
// cooldown waits for the first one.
TEST_F(UniqueAttacks, ACooldownDrawOfZeroOrBelowIsReadyAtTheFirstTick) {
    UniqueAttacksControl& control =
        Control({Attack(UniqueAttackType::Charge, AttackRangeType::Melee, -2.0f, 0.0f)}, 0.2f);
    control.EnableUniqueAttacks();
    EXPECT_TRUE(control.ReadyAttacks().empty()) << "nothing is ready before the first tick";
    Tick();
    EXPECT_TRUE(control.ReadyAttacks().contains(UniqueAttackType::Charge));
}

TEST_F(UniqueAttacks, WhileOneAttackRunsTheOthersStandStillAndAFinishedAttackCoolsDownAfresh) {
    UniqueAttacksControl& control =
        Control({Attack(UniqueAttackType::Charge, AttackRangeType::Middle, 0.5f, 0.5f),
                 Attack(UniqueAttackType::FastCharge, AttackRangeType::Ranged, 2.0f, 2.0f)},
                0.25f);
    control.EnableUniqueAttacks();
    // Two quarter ticks bring Charge from 0.5 to exactly 0 and FastCharge from 2.0 to 1.5.
    Tick(2);
    ASSERT_EQ(control.GetRandomReadyAttack(AttackRangeType::Middle), UniqueAttackType::Charge);
    control.StartAttack(UniqueAttackType::Charge);
    EXPECT_TRUE(control.HasActiveAttack());

    // These eight ticks would take 2.0 s off FastCharge if it were counting, making it ready. It
    // has to stay at 1.5 while Charge runs.
    Tick(8);
    EXPECT_EQ(*control.RemainingCooldown(UniqueAttackType::FastCharge), 1.5f);
    EXPECT_TRUE(control.ReadyAttacks().contains(UniqueAttackType::Charge)) << "a running attack stays ready";

    control.FinishAttack(UniqueAttackType::FastCharge);
    EXPECT_EQ(control.ActiveAttack(), UniqueAttackType::Charge) << "a finish of another attack is ignored";
    // Finishing the running attack takes it out of the ready set and draws a new cooldown, here
    // 0.5 again.
    control.FinishAttack(UniqueAttackType::Charge);
    EXPECT_FALSE(control.HasActiveAttack());
    EXPECT_TRUE(control.ReadyAttacks().empty());
    EXPECT_EQ(*control.RemainingCooldown(UniqueAttackType::Charge), 0.5f);
    Tick();
    EXPECT_EQ(*control.RemainingCooldown(UniqueAttackType::FastCharge), 1.25f) << "counting on again";
}

TEST_F(UniqueAttacks, TwoReadyAttacksOfTheHerosClassAreEachPickedAboutHalfTheTime) {
    UniqueAttacksControl& control =
        Control({Attack(UniqueAttackType::Charge, AttackRangeType::Middle, 0.0f, 0.0f),
                 Attack(UniqueAttackType::FastCharge, AttackRangeType::Middle, 0.0f, 0.0f)},
                0.2f);
    control.EnableUniqueAttacks();
    Tick();
    ASSERT_EQ(control.ReadyAttacks().size(), 2u);

    int charges = 0;
    constexpr int kPicks = 4000;
    for (int i = 0; i < kPicks; ++i) {
        // Picking neither starts nor uses up an attack, so the same two stay available for all
        // 4000 draws.
        charges += control.GetRandomReadyAttack(AttackRangeType::Middle) == UniqueAttackType::Charge ? 1 : 0;
    }
    // The tolerance is 200 around 2000. A fair pick has a standard deviation of about 32 here, so
    // the margin is over six deviations wide.
    EXPECT_NEAR(charges, kPicks / 2, kPicks / 20);
    EXPECT_EQ(control.GetRandomReadyAttack(AttackRangeType::Melee), UniqueAttackType::None)
        << "an attack of the middle range is not offered to a hero in melee range";
}

TEST_F(UniqueAttacks, StartingNoneOnlyWarnsAndAFinishOfAnAttackThatNeverStartedChangesNothing) {
    UniqueAttacksControl& control =
        Control({Attack(UniqueAttackType::Charge, AttackRangeType::Middle, 0.0f, 0.0f)}, 0.2f);
    control.EnableUniqueAttacks();
    Tick();

    engine::LogCapture log(engine::LogCapture::Echo::Off);
    control.StartAttack(UniqueAttackType::None);
    EXPECT_TRUE(log.Contains("Try to start unexpected attack type!"));
    EXPECT_FALSE(control.HasActiveAttack());

    // Nothing is running, so both calls have to be ignored. One tick took Charge from 0 to -0.2; a
    // finish that counted would clear its readiness and draw 0 again.
    control.FinishAttack(UniqueAttackType::Charge);
    control.FinishAttack(UniqueAttackType::None);
    EXPECT_TRUE(control.ReadyAttacks().contains(UniqueAttackType::Charge));
    EXPECT_EQ(*control.RemainingCooldown(UniqueAttackType::Charge), -0.2f);
    EXPECT_FALSE(control.RemainingCooldown(UniqueAttackType::None).has_value());
}

TEST_F(UniqueAttacks, EnablingTwiceKeepsTheFirstCooldownsAndAResetForgetsEverythingButTheAttacks) {
    UniqueAttacksControl& control =
        Control({Attack(UniqueAttackType::Charge, AttackRangeType::Middle, 1.0f, 9.0f)}, 0.2f);
    EXPECT_EQ(control.GetRandomReadyAttack(AttackRangeType::Middle), UniqueAttackType::None);
    control.EnableUniqueAttacks();
    // The wide range from 1 to 9 matters: a second draw would almost surely differ from this
    // value, so equality after the second enable shows that none took place.
    const float first = *control.RemainingCooldown(UniqueAttackType::Charge);
    EXPECT_GE(first, 1.0f);
    EXPECT_LE(first, 9.0f);
    control.EnableUniqueAttacks();
    EXPECT_EQ(*control.RemainingCooldown(UniqueAttackType::Charge), first);

    control.ToDefaultState();
    EXPECT_FALSE(control.UniqueAttacksEnabled());
    EXPECT_FALSE(control.RemainingCooldown(UniqueAttackType::Charge).has_value());
    // Sixty ticks of 0.2 s make 12 s, longer than the longest possible draw of 9 s, so a countdown
    // that survived the reset would show.
    Tick(60);
    EXPECT_TRUE(control.ReadyAttacks().empty()) << "no count-down after a reset";
    // The attacks themselves survive the reset, so enabling again works without another
    // InitializeUniqueAttacks.
    EXPECT_TRUE(control.Initialized());
    control.EnableUniqueAttacks();
    EXPECT_TRUE(control.RemainingCooldown(UniqueAttackType::Charge).has_value());
}

TEST_F(UniqueAttacks, AnAttackTheBossDoesNotHaveNeverBecomesReady) {
    UniqueAttacksControl& control =
        Control({Attack(UniqueAttackType::Charge, AttackRangeType::Middle, 0.0f, 0.0f)}, 0.2f);
    // An infinite cooldown cannot be counted down to zero, so an unknown attack never turns ready
    // by waiting.
    EXPECT_EQ(control.GetAttackRandomCooldown(UniqueAttackType::FastCharge),
              std::numeric_limits<float>::infinity());
    control.EnableUniqueAttacks();
    Tick(5);
    EXPECT_FALSE(control.ReadyAttacks().contains(UniqueAttackType::FastCharge));
}

TEST_F(UniqueAttacks, DisablingTheBossStopsTheCountDown) {
    UniqueAttacksControl& control =
        Control({Attack(UniqueAttackType::Charge, AttackRangeType::Middle, 0.4f, 0.4f)}, 0.2f);
    control.EnableUniqueAttacks();
    control.GetGameObject().SetActive(false);
    EXPECT_FALSE(control.UniqueAttacksEnabled());
    // Reactivating the boss does not resume the countdown. Five ticks cover 1.0 s, well past the
    // 0.4 s cooldown, and nothing becomes ready until EnableUniqueAttacks is called again.
    control.GetGameObject().SetActive(true);
    Tick(5);
    EXPECT_TRUE(control.ReadyAttacks().empty());
}

TEST(UniqueAttacksFile, AnEntryFiledUnderAnotherTypeATwinAndNoneAreLeftOutWithAnError) {
    const nlohmann::json file = nlohmann::json::parse(R"({
        "bossType": "BazookaBoss",
        "uniqueAttacks": [
            {"key": "Charge", "stats": {"uniqueAttackType": "FastCharge", "attackRangeType": "Middle",
                                        "minAttackCooldown": 1, "maxAttackCooldown": 2}},
            {"key": "FastCharge", "stats": {"uniqueAttackType": "FastCharge", "attackRangeType": "Ranged",
                                            "minAttackCooldown": 3, "maxAttackCooldown": 4}},
            {"key": "FastCharge", "stats": {"uniqueAttackType": "FastCharge", "attackRangeType": "Melee",
                                            "minAttackCooldown": 5, "maxAttackCooldown": 6}},
            {"key": "None", "stats": {"uniqueAttackType": "None", "attackRangeType": "Melee",
                                      "minAttackCooldown": 0, "maxAttackCooldown": 0}}
        ]})");
    engine::LogCapture log(engine::LogCapture::Echo::Off);
    const UniqueAttacksContainerSo container = UniqueAttacksContainerSo::FromJson(file);

    EXPECT_EQ(container.AttachedBossType(), BossType::BazookaBoss);
    // The misfiled entry is dropped, not moved to the type it describes. Were it moved, FastCharge
    // would come first with the Middle range instead of Ranged.
    EXPECT_FALSE(container.ContainsKey(UniqueAttackType::Charge));
    ASSERT_TRUE(container.ContainsKey(UniqueAttackType::FastCharge));
    EXPECT_EQ(container[UniqueAttackType::FastCharge].RangeType(), AttackRangeType::Ranged)
        << "the first of twins";
    EXPECT_FALSE(container.ContainsKey(UniqueAttackType::None));
    // One message for each rejected entry: the misfiled one, the second FastCharge and None. Only
    // the second of the four entries is kept.
    EXPECT_EQ(log.Count("Unique attacks: "), 3u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is filed under Charge but describes FastCharge"));
}

TEST(UniqueAttacksFile, AFieldOfTheWrongKindNamesItself) {
    const nlohmann::json file = nlohmann::json::parse(R"({"bossType": "BazookaBoss", "uniqueAttacks": [
        {"key": "Charge", "stats": {"uniqueAttackType": "Charge", "attackRangeType": "Nearby",
                                    "minAttackCooldown": 1, "maxAttackCooldown": 2}}]})");
    try {
        UniqueAttacksContainerSo::FromJson(file);
        // An unreadable field is handled more strictly than a misfiled entry: loading throws
        // instead of skipping it, and the error text has to carry the field's name.
        FAIL() << "an unknown range class is refused";
    } catch (const engine::JsonFieldError& error) {
        EXPECT_NE(std::string(error.what()).find("attackRangeType"), std::string::npos) << error.what();
    }
}

} // namespace
