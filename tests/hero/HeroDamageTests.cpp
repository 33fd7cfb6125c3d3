// The hero's damage intake: contact and outer hits through dodge, perks, armour, invincibility and
// shield; healing, regeneration and the low-health record.

#include "core/events/HeroLowHPEvent.h"
#include "core/events/PubSubService.h"
#include "core/physics/ColliderTags.h"
#include "enemies/projectiles/ArtyProjectileController.h"
#include "enemies/shared/Puddle.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "flow/playback/TimeController.h"
#include "hero/ChangeShieldEvent.h"
#include "hero/HeroGotEnemyMeleeDamageEvent.h"
#include "hero/HeroTestWorld.h"
#include "hero/ShieldRemovedEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace vexium;
using hero_test::HeroTestWorld;
using hero_test::PlainStats;

namespace {

// Sends hits, hazards and healing into a hero and records what comes out. The listeners are
// registered in the constructor, before a test creates the hero, and they turn the shield events
// into short strings, so that one list shows both their values and their order. Tests that use
// perks buy them before CreateDamageable. With the plain stats the hero has 100 health, and the
// expected numbers are counted from there.
class HeroDamageTest : public HeroTestWorld {
protected:
    HeroDamageTest() {
        PubSubService::RegisterListener<ChangeShieldEvent>(token, [this](const ChangeShieldEvent& e) {
            shieldEvents.push_back("change " + std::to_string(e.ShieldValue()) + "/" +
                                   std::to_string(e.MaxShieldValue()));
        });
        PubSubService::RegisterListener<ShieldRemovedEvent>(token,
                                                            [this] { shieldEvents.push_back("removed"); });
        PubSubService::RegisterListener<HeroLowHPEvent>(
            token, [this](const HeroLowHPEvent& e) { lowHP = e.Activated(); });
        PubSubService::RegisterListener<HeroGotEnemyMeleeDamageEvent>(token, [this] { ++meleeContacts; });
    }

    HeroDamageable& CreateDamageable(const HeroStatsSO& base = PlainStats()) {
        return *CreateHero(base).AttachedHeroDamageable();
    }
    void BuyAdvancedPerk(TreePerksAdvanced perk, int percent) {
        // Works on a copy of the current config, so a second purchase keeps the entry of the
        // first. The new entry goes to the front, ahead of one the config may already hold for the
        // same perk, and the config is in place before the level is submitted.
        auto config = std::make_shared<LevelTreeConfigSO>(*EvolveDataController::I()->GetConfigSO());
        config->advancedStatsMultipliers.insert(config->advancedStatsMultipliers.begin(), {percent, perk});
        EvolveDataController::I()->SetConfigSO(config);
        EvolveDataController::I()->SubmitAdvancedPerkLevelByType(perk);
    }
    // An Arty shell resting on the hero.
    ArtyProjectileController& ArtyShellOnTheHero(int damage) {
        engine::GameObject& shell = World().CreateGameObject("ArtyShell");
        shell.SetTag("ArtyProjectile");
        // A kinematic body is not moved by forces, and the trigger collider reports the contact
        // without pushing the hero, so the two stay together until the shell is released.
        shell.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        shell.AddComponent<engine::CircleCollider2D>(0.1f).SetIsTrigger(true);
        ArtyProjectileController& arty = shell.AddComponent<ArtyProjectileController>();
        ArtyProjectileSO config;
        config.damage = damage;
        arty.artyProjectileStats = std::make_shared<const ArtyProjectileSO>(config);
        // The shell also releases itself when the world switches it off after the test, so the count
        // outlives the fixture.
        arty.OnRelease.AddListener(
            token, [count = releases](EnemyProjectileBase&, EnemyProjectileBase&) { ++*count; });
        return arty;
    }

    std::vector<std::string> shieldEvents;
    // Empty until the first event, so a comparison with false also fails when no event was
    // published at all.
    std::optional<bool> lowHP;
    int meleeContacts = 0;
    std::shared_ptr<int> releases = std::make_shared<int>(0);
};

// One row of the hit table. armor is a percentage, damage is the raw hit before it, and a shield
// of 0 means that none is added, so shieldAfter is not compared. A null text means that no text at
// all may appear.
struct HitCase {
    const char* name;
    int armor;
    int shield;
    int damage;
    int healthAfter;
    int shieldAfter;
    std::vector<std::string> shieldEvents;
    const char* text;
    int hapticPulses;
    friend std::ostream& operator<<(std::ostream& out, const HitCase& c) { return out << c.name; }
};

// HeroDamageTest already derives from the test base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class HeroHitTest : public HeroDamageTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HeroHitTest, AHitLosesArmourThenFillsTheShieldThenTakesHealth) {
    const HitCase& c = GetParam();
    HeroDamageable& hero = CreateDamageable(PlainStats(0.0f, c.armor));
    if (c.shield > 0) {
        PubSubService::Publish(AddShieldEvent(c.shield));
    }
    hero.TakeOuterDamage(c.damage, "", WorldTextType::HeroDamaged);
    EXPECT_EQ(hero.HP().Value(), c.healthAfter);
    if (c.shield > 0) {
        ASSERT_NE(hero.Shield(), nullptr);
        EXPECT_EQ(hero.Shield()->Value(), c.shieldAfter);
    }
    EXPECT_EQ(shieldEvents, c.shieldEvents);
    EXPECT_EQ(hapticPulses, c.hapticPulses);
    if (c.text != nullptr) {
        EXPECT_EQ(Texts(c.text), 1) << c.text;
    } else {
        EXPECT_TRUE(texts.empty());
    }
}

// ShieldBreaks: 20 percent armour turns 10 into 8, the shield takes 5, and the last 3 come off the
// health. ShieldHolds: the shield takes all 4, and the hit still shows "-0" and pulses once.
// SmallHitsVanishInArmour: half of 1 is less than a whole point, so nothing is taken or shown. The
// names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Hits, HeroHitTest,
    ::testing::Values(
        HitCase{"ShieldBreaks", 20, 5, 10, 97, 0, {"change 5/5", "change 0/5", "removed"}, "-3", 1},
        HitCase{"ShieldHolds", 0, 10, 4, 100, 6, {"change 10/10", "change 6/10"}, "-0", 1},
        HitCase{"FullArmourStopsEverything", 100, 0, 1000, 100, 0, {}, nullptr, 0},
        HitCase{"ArmourIsCut", 10, 0, 50, 55, 0, {}, "-45", 1},
        HitCase{"SmallHitsVanishInArmour", 50, 0, 1, 100, 0, {}, nullptr, 0}),
    [](const ::testing::TestParamInfo<HitCase>& param) { return std::string(param.param.name); });

TEST_F(HeroDamageTest, OuterDamageSkipsTheDodge) {
    HeroDamageable& hero = CreateDamageable(PlainStats(100.0f, 0));
    hero.TakeOuterDamage(30, "", WorldTextType::HeroDamaged);
    EXPECT_EQ(hero.HP().Value(), 70);
    EXPECT_EQ(Texts("Dodge"), 0);
}

TEST_F(HeroDamageTest, AReadyEnemyHitsThroughThePerksAgainstRangedAndAreaDamageAndRestartsItsAttack) {
    BuyAdvancedPerk(TreePerksAdvanced::DamageFromRanged, 20);
    BuyAdvancedPerk(TreePerksAdvanced::AoeDamageReduction, 10);
    HeroDamageable& hero = CreateDamageable();
    // The enemy becomes ready after 0.5 seconds: not yet at 0.4, but by 0.6. The hit of 100 is cut
    // by 20 percent to 80, then by 10 percent to 72. The 28 health left is just above the
    // low-health limit of 25, so the record is false.
    EnemyDamageable& enemy = SpawnEnemy({0.2f, 0.0f}, 100, EnemyDamageType::RangedAoe, 0.5f, true);
    Advance(0.4);
    EXPECT_EQ(hero.HP().Value(), 100) << "no hit before the enemy is ready";
    Advance(0.2);
    EXPECT_EQ(hero.HP().Value(), 28) << "100 -> 80 -> 72";
    EXPECT_EQ(meleeContacts, 1);
    EXPECT_FALSE(enemy.CanAttack()) << "the enemy's attack recharges";
    EXPECT_EQ(hero.DamagedBy(), "boss");
    EXPECT_EQ(lowHP, false);
}

TEST_F(HeroDamageTest, MeleeDamageTakesNoPerk) {
    BuyAdvancedPerk(TreePerksAdvanced::DamageFromRanged, 20);
    BuyAdvancedPerk(TreePerksAdvanced::AoeDamageReduction, 10);
    HeroDamageable& hero = CreateDamageable();
    SpawnEnemy({0.2f, 0.0f}, 10, EnemyDamageType::Melee, 0.5f);
    Advance(0.6);
    EXPECT_EQ(hero.HP().Value(), 90);
    EXPECT_EQ(hero.DamagedBy(), "enemy");
}

TEST_F(HeroDamageTest, AnInvincibleHeroShowsImmuneButTheEnemyStillSpendsItsAttack) {
    HeroDamageable& hero = CreateDamageable();
    hero.ChangeOuterInvincible(true);
    EnemyDamageable& enemy = SpawnEnemy({0.2f, 0.0f}, 10, EnemyDamageType::Melee, 0.5f);
    Advance(0.6);
    EXPECT_EQ(hero.HP().Value(), 100);
    EXPECT_EQ(Texts("Immune"), 1);
    EXPECT_EQ(meleeContacts, 1);
    EXPECT_FALSE(enemy.CanAttack());
}

TEST_F(HeroDamageTest, AProjectileIsRolledOncePerContactDodgedOrNot) {
    CreateDamageable(PlainStats(100.0f, 0));
    ArtyShellOnTheHero(20);
    Advance(0.5);
    EXPECT_EQ(Texts("Dodge"), 1) << "a dodged shell is not rolled again on every step";
    EXPECT_EQ(*releases, 0) << "a dodged shell keeps flying";
}

TEST_F(HeroDamageTest, AProjectileThatHitsIsReleasedShakesTheCameraAndHitsOnce) {
    HeroDamageable& hero = CreateDamageable();
    ArtyShellOnTheHero(20);
    Advance(0.5);
    EXPECT_EQ(hero.HP().Value(), 80);
    EXPECT_EQ(*releases, 1);
    EXPECT_EQ(cameraShakes, 1);
}

TEST_F(HeroDamageTest, TwoPuddlesTogetherHitAtMostOncePerGateWindow) {
    HeroDamageable& hero = CreateDamageable();
    // Both puddles lie on the hero, and a hit takes 2. If both hit in each of the ten steps, that
    // would be 20 hits and 60 health left; the gate keeps the count at 10 or below.
    for (const char* name : {"PuddleA", "PuddleB"}) {
        engine::GameObject& puddle = World().CreateGameObject(name);
        puddle.SetTag(std::string(ColliderTags::Puddle));
        puddle.AddComponent<engine::CircleCollider2D>(0.5f).SetIsTrigger(true);
        Puddle& hazard = puddle.AddComponent<Puddle>();
        hazard.canAttack = true;
        hazard.puddleStats = std::make_shared<const PuddleStatsSO>(PuddleStatsSO{2});
    }
    Advance(0.2);
    const int hits = (100 - hero.HP().Value()) / 2;
    EXPECT_GE(hits, 1);
    EXPECT_LE(hits, 10) << "ten physics steps, and never both puddles in one";
}

TEST_F(HeroDamageTest, LowHealthIsAQuarterOfTheMaximumOrLess) {
    HeroDamageable& hero = CreateDamageable();
    // 74 leaves 26, one point over a quarter of 100; the next point reaches 25, which already
    // counts as low.
    hero.TakeOuterDamage(74, "", WorldTextType::HeroDamaged);
    EXPECT_EQ(lowHP, false);
    hero.TakeOuterDamage(1, "", WorldTextType::HeroDamaged);
    EXPECT_EQ(hero.HP().Value(), 25);
    EXPECT_EQ(lowHP, true);
}

TEST_F(HeroDamageTest, AHeartHealsWithItsPerkUpToTheMaximumAndShowsTheWholeHeal) {
    BuyAdvancedPerk(TreePerksAdvanced::HealthFromHearts, 50);
    HeroDamageable& hero = CreateDamageable();
    hero.TakeOuterDamage(5, "", WorldTextType::HeroDamaged);
    // The heart's 20 grows by half to 30. Only 5 are missing, so the health stops at 100 while the
    // text gives 30.
    gainHealth->RaisedEvent(20);
    EXPECT_EQ(hero.HP().Value(), 100);
    EXPECT_EQ(Texts("+30"), 1);
}

TEST_F(HeroDamageTest, RegenerationTicksInGameTimeAndStandsStillWhileTimeIsStopped) {
    HeroDamageable& hero = CreateDamageable();
    hero.TakeOuterDamage(50, "", WorldTextType::HeroDamaged);
    Advance(2.1);
    EXPECT_EQ(hero.HP().Value(), 51);
    EXPECT_EQ(Texts("+1"), 1);
    World().Time().SetTimeScale(0.0f);
    // The plain stats give back 1 point every 2 seconds. Five seconds at time scale 0 add nothing,
    // and the progress toward the next tick is kept: 2.1 + 2.0 = 4.1 seconds of game time make two
    // ticks.
    Advance(5.0);
    EXPECT_EQ(hero.HP().Value(), 51);
    World().Time().SetTimeScale(1.0f);
    Advance(2.0);
    EXPECT_EQ(hero.HP().Value(), 52);
}

TEST_F(HeroDamageTest, ARaisedMaximumKeepsTheMissingHealth) {
    HeroDamageable& hero = CreateDamageable();
    hero.TakeOuterDamage(40, "", WorldTextType::HeroDamaged);
    // The raise lifts the maximum from 100 to 150 and the health by the same 50, from 60 to 110,
    // so 40 is missing before and after.
    stats->heroMaxHP = 50.0f;
    hero.OnAugmentIncrement(AugmentType::Shield, 1);
    EXPECT_EQ(hero.HP().Value(), 110);
    EXPECT_EQ(hero.HP().MaxValue(), 150);
}

TEST_F(HeroDamageTest, ADeadHeroTakesNoMoreHitsAndGodModeTakesNone) {
    HeroDamageable& hero = CreateDamageable();
    DataController::I()->ToggleGodMode();
    hero.TakeOuterDamage(500, "", WorldTextType::HeroDamaged);
    EXPECT_EQ(hero.HP().Value(), 100);
    DataController::I()->ToggleGodMode();
    hero.TakeOuterDamage(500, "", WorldTextType::HeroDamaged);
    EXPECT_TRUE(hero.IsDead());
    EXPECT_EQ(hero.HP().Value(), 0);
    // Drops the text of the deadly hit, so that the empty list speaks for the hit on the dead hero
    // alone.
    texts.clear();
    hero.TakeOuterDamage(5, "", WorldTextType::HeroDamaged);
    EXPECT_TRUE(texts.empty());
}

} // namespace
