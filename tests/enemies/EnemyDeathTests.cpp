/*
 * Kills enemies with GetDamage or ApplyDeath and checks what their death tells the rest of the
 * game: who hears of it and in which order, the kill class and the death reason. In the fixture
 * tests, Listen has to run before the killing hit, because its callbacks fill the fields that the
 * test compares afterwards. The parameterised suites run one body over a table, one for the kill
 * class and one for the reason that a damage tag leaves behind.
 */
#include "enemies/EnemyTestWorld.h"

#include "enemies/DamageTags.h"
#include "enemies/events/EnemyDiedEvent.h"
#include "enemies/shared/EnemyConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vexium;
using enemy_test::EnemyTestWorld;

namespace {

// The fields keep their defaults until a death arrives after Listen, so an empty journal means
// that nothing has been announced yet.
class EnemyDeath : public EnemyTestWorld {
protected:
    // Journals the four announcements of a death, in the order they arrive.
    void Listen(const EnemyController& enemy) {
        // The channel belongs to the test world rather than to one enemy, so another enemy dying
        // after Listen would add entries too.
        channels.enemyDied->event.AddListener(token, [this](const void*, const EventEnemyDiedConfig& died) {
            journal.push_back("channel");
            lastDied = died;
        });
        // This listener sits on the enemy's own damageable. Keeping the shared pointer lets a test
        // check that the very same entry object came through, not just an equal one.
        enemy.AttachedEnemyDamageable()->OnDiedEvent.AddListener(
            token, [this](const std::shared_ptr<const EnemyConfig>& config) {
                journal.push_back("died");
                diedConfig = config;
            });
        // Registration goes by event type alone, so nothing here ties the callback to the enemy
        // passed in.
        PubSubService::RegisterListener<EnemyDiedEvent>(token, [this](const EnemyDiedEvent& died) {
            journal.push_back("bus");
            busReason = died.EnemyDeathReasonType();
            busEnemy = died.DiedEnemyDamageable();
        });
        // None of the three listeners writes "release". The world gets the address of the same
        // journal, which puts the pool's entry in one sequence with theirs.
        releaseJournal = &journal;
    }

    std::vector<std::string> journal;
    EventEnemyDiedConfig lastDied;
    std::shared_ptr<const EnemyConfig> diedConfig;
    // Since this starts at Simple, only a check for another reason, such as AirStrike, shows that
    // the bus event came in.
    EnemyDeathReasonType busReason = EnemyDeathReasonType::Simple;
    EnemyDamageable* busEnemy = nullptr;
};

TEST_F(EnemyDeath, AnnouncesOnTheChannelThenItsOwnEventThenTheBusThenGoesBackToItsPool) {
    const auto config = std::make_shared<const EnemyConfig>(EnemyConfig{EnemyType::Bluo, 3, false});
    EnemyController& enemy = Spawn(Template(EnemyType::Bluo), {2.0f, 1.0f, 0.0f}, nullptr, config);
    EnemyDamageable& damageable = *enemy.AttachedEnemyDamageable();
    // Set before the hit so that the flag in the death report has a value to carry over from the
    // enemy.
    damageable.SetHasBeenFrozen(true);
    Listen(enemy);

    // The hit equals the current health, so it kills without any excess damage.
    damageable.GetDamage(damageable.HP().Value(), false, "", WorldTextType::EnemyHit);

    // The release comes last, so the three listeners run before the enemy goes back to its pool.
    EXPECT_EQ(journal, (std::vector<std::string>{"channel", "died", "bus", "release"}));
    EXPECT_EQ(lastDied.Obj.Get(), &enemy);
    EXPECT_EQ(lastDied.KilledEnemyType, KilledEnemyType::Simple);
    EXPECT_EQ(lastDied.DeathType, EnemyDeathType::Blue);
    EXPECT_EQ(lastDied.PoofSize, 1.0f);
    EXPECT_EQ(lastDied.ExperienceLootType, ExperienceLootType::Low);
    EXPECT_TRUE(lastDied.HasBeenFrozen);
    EXPECT_EQ(diedConfig, config) << "the died event carries the spawn entry of this life";
    EXPECT_EQ(busEnemy, &damageable);
    EXPECT_TRUE(damageable.IsDead());
    EXPECT_FALSE(enemy.GetGameObject().ActiveSelf()) << "the pool took it back";
    EXPECT_EQ(releases, 1);
}

TEST_F(EnemyDeath, ASecondDeathInOneLifeAnnouncesNothingAndLaterHitsAreIgnored) {
    EnemyController& enemy = Spawn(EnemyType::Bluo);
    EnemyDamageable& damageable = *enemy.AttachedEnemyDamageable();
    Listen(enemy);

    damageable.ApplyDeath();
    damageable.ApplyDeath();
    // Drops any texts from before, so the check at the end covers the hit of 5 alone.
    texts.clear();
    damageable.GetDamage(5, false, "", WorldTextType::EnemyHit);

    // One set of four entries for two ApplyDeath calls: the second call added nothing.
    EXPECT_EQ(journal, (std::vector<std::string>{"channel", "died", "bus", "release"}));
    EXPECT_TRUE(texts.empty());
}

TEST_F(EnemyDeath, AHitThatBringsTheHealthToExactlyZeroKills) {
    EnemyController& enemy = Spawn(EnemyType::Bluo);
    EnemyDamageable& damageable = *enemy.AttachedEnemyDamageable();
    Listen(enemy);
    // With a health of 25 this hit is 24 and leaves 1. The enemy has to survive it, and the next
    // hit of 1 then lands on exactly zero.
    damageable.GetDamage(damageable.HP().Value() - 1, false, "", WorldTextType::EnemyHit);
    EXPECT_TRUE(journal.empty());
    damageable.GetDamage(1, false, "", WorldTextType::EnemyHit);
    EXPECT_EQ(damageable.HP().Value(), 0);
    EXPECT_EQ(journal.front(), "channel");
}

TEST_F(EnemyDeath, TheNextLifeStartsAliveWithFullHealthAndTheReasonSimple) {
    EnemyController& enemy = Spawn(EnemyType::Bluo);
    EnemyDamageable& damageable = *enemy.AttachedEnemyDamageable();
    // The tag moves the reason away from Simple; otherwise the check for Simple in the next life
    // would pass even if nothing were reset.
    damageable.GetDamage(1000, false, std::string(DamageTags::AirStrikeAugment), WorldTextType::EnemyHit);
    ASSERT_FALSE(enemy.GetGameObject().ActiveSelf());

    // Starts the next life by hand on the same object, without the pool: activate it, give it its
    // information, then initialise the enemy.
    enemy.GetGameObject().SetActive(true);
    damageable.SetInformation(nullptr, false);
    enemy.InitializeEnemy(nullptr);

    EXPECT_FALSE(damageable.IsDead());
    EXPECT_EQ(damageable.GetEnemyDeathReasonType(), EnemyDeathReasonType::Simple);
    EXPECT_EQ(damageable.HP().Value(), 25);
}

// The name becomes part of the test's name, so it must be unique in the table and hold just
// letters, digits or underscores.
struct KillClassCase {
    const char* name;
    bool isBoss;
    bool isMiniBoss;
    bool isElite;
    EnemyDamageType damageType;
    KilledEnemyType expected;
};

// EnemyDeath is already a test fixture, so the parameter comes in through WithParamInterface.
// TestWithParam would add a second Test base.
class KilledEnemyClass : public EnemyDeath, public ::testing::WithParamInterface<KillClassCase> {};

TEST_P(KilledEnemyClass, FollowsTheTemplateFlagsThenTheDamageType) {
    const KillClassCase& c = GetParam();
    // The flags are written into the template before the spawn, so the enemy has them from the
    // start of its life.
    EnemyController& enemy = Spawn(Template(EnemyType::Bluo, [&c](EnemyTemplate& t) {
        t.isBoss = c.isBoss;
        t.isMiniBoss = c.isMiniBoss;
        t.isElite = c.isElite;
        t.damageType = c.damageType;
    }));
    Listen(enemy);
    enemy.AttachedEnemyDamageable()->ApplyDeath();
    EXPECT_EQ(lastDied.KilledEnemyType, c.expected);
}

// The rows fix the precedence: boss or mini boss first, then elite, then the damage type.
// EliteRanged is Elite although it shoots, and EliteMiniBoss is Boss although its elite flag is
// set too.
INSTANTIATE_TEST_SUITE_P(
    Classes, KilledEnemyClass,
    ::testing::Values(
        KillClassCase{"Melee", false, false, false, EnemyDamageType::Melee, KilledEnemyType::Simple},
        KillClassCase{"MeleeAoe", false, false, false, EnemyDamageType::MeleeAoe, KilledEnemyType::Simple},
        KillClassCase{"Ranged", false, false, false, EnemyDamageType::Ranged, KilledEnemyType::Ranged},
        KillClassCase{"RangedAoe", false, false, false, EnemyDamageType::RangedAoe, KilledEnemyType::Ranged},
        KillClassCase{"EliteRanged", false, false, true, EnemyDamageType::Ranged, KilledEnemyType::Elite},
        KillClassCase{"MiniBoss", false, true, false, EnemyDamageType::Melee, KilledEnemyType::Boss},
        KillClassCase{"EliteMiniBoss", false, true, true, EnemyDamageType::Ranged, KilledEnemyType::Boss},
        KillClassCase{"Boss", true, false, false, EnemyDamageType::Ranged, KilledEnemyType::Boss}),
    [](const ::testing::TestParamInfo<KillClassCase>& param) { return std::string(param.param.name); });

// Here before is the reason the enemy already holds when the tagged hit lands, and after is the
// one it must hold then.
struct ReasonCase {
    const char* name;
    const char* tag;
    EnemyDeathReasonType before;
    EnemyDeathReasonType after;
};

// Needs no world or enemy, since DeathReasonAfterHit works from the tag and the earlier reason
// alone.
class DeathReasonTag : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(DeathReasonTag, ThreeTagsNameTheReasonEveryOtherKeepsIt) {
    const ReasonCase& c = GetParam();
    EXPECT_EQ(DamageTags::DeathReasonAfterHit(c.tag, c.before), c.after);
}

// In the rows that keep the reason, before equals after. The match is case-sensitive: "fakeBullet"
// turns Simple into ClonedBullet, while "FakeBullet" leaves it at Simple.
INSTANTIATE_TEST_SUITE_P(
    Tags, DeathReasonTag,
    ::testing::Values(ReasonCase{"FakeBullet", "fakeBullet", EnemyDeathReasonType::Simple,
                                 EnemyDeathReasonType::ClonedBullet},
                      ReasonCase{"AirStrike", "airStrikeAugment", EnemyDeathReasonType::ToxicVenom,
                                 EnemyDeathReasonType::AirStrike},
                      ReasonCase{"ExplodingRounds", "explodingRoundsAugment",
                                 EnemyDeathReasonType::FireDamage, EnemyDeathReasonType::Explosion},
                      ReasonCase{"EmptyKeepsPoison", "", EnemyDeathReasonType::ToxicVenom,
                                 EnemyDeathReasonType::ToxicVenom},
                      ReasonCase{"OtherTagKeepsFire", "lightningAugment", EnemyDeathReasonType::FireDamage,
                                 EnemyDeathReasonType::FireDamage},
                      ReasonCase{"CaseMatters", "FakeBullet", EnemyDeathReasonType::Simple,
                                 EnemyDeathReasonType::Simple}),
    [](const ::testing::TestParamInfo<ReasonCase>& param) { return std::string(param.param.name); });

TEST_F(EnemyDeath, APoisonedEnemyKilledByAPlainBulletDiesOfPoisonUnlessALaterTagRenamesIt) {
    EnemyController& enemy = Spawn(EnemyType::Bluo);
    EnemyDamageable& damageable = *enemy.AttachedEnemyDamageable();
    Listen(enemy);
    damageable.SetEnemyDeathReasonType(EnemyDeathReasonType::ToxicVenom);
    damageable.GetDamage(5, false, "", WorldTextType::EnemyHit);
    EXPECT_EQ(damageable.GetEnemyDeathReasonType(), EnemyDeathReasonType::ToxicVenom);
    damageable.GetDamage(5, false, std::string(DamageTags::AirStrikeAugment), WorldTextType::EnemyHit);
    // The killing hit has no tag, so it keeps the reason of the hit before it. From 25 health, the
    // two hits of 5 leave 15, and this one finishes the enemy with AirStrike still set.
    damageable.GetDamage(100, false, "", WorldTextType::EnemyHit);
    EXPECT_EQ(lastDied.EnemyDeathReasonType, EnemyDeathReasonType::AirStrike);
    EXPECT_EQ(busReason, EnemyDeathReasonType::AirStrike);
}

TEST_F(EnemyDeath, AnEnemyPlacedWithoutControllerReportsUndefinedAndStillAnnouncesItsDeath) {
    engine::GameObject& target = world.CreateGameObject("Target");
    EnemyDamageable& damageable = target.AddComponent<EnemyDamageable>();
    // No spawner is involved here, so the test hands over the channel itself before the hit that
    // must be announced on it.
    damageable.SetEnemyDiedChannel(channels.enemyDied);
    damageable.InitializeOnEnable();
    int died = 0;
    // Listen needs a controller, which this object lacks, so the test counts the announcements
    // with a listener of its own.
    channels.enemyDied->event.AddListener(token, [&died](const void*, const EventEnemyDiedConfig& config) {
        ++died;
        EXPECT_EQ(config.Obj.Get(), nullptr);
    });
    EXPECT_EQ(damageable.AttachedEnemyType(), EnemyType::Undefined);
    damageable.GetDamage(1, false, "", WorldTextType::EnemyHit);
    EXPECT_EQ(died, 1);
}

} // namespace
