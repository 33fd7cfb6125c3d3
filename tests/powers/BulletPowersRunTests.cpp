// Ricochet and Penetrate with the hero of a run: the powers spawned from the game's own spawn table
// and data files, the hero's weapon firing real pooled bullets at a row of enemies.

#include "hero/HeroTestWorld.h"

#include "core/events/PubSubService.h"
#include "data/weapons/WeaponDataController.h"
#include "enemies/events/HeroProjectileDealtDamageEvent.h"
#include "powers/augments/AugmentSpawnTable.h"
#include "powers/augments/AugmentsSpawnControl.h"
#include "powers/penetrate/PenetrateAugmentBulletsControl.h"
#include "powers/penetrate/PenetrateAugmentControl.h"
#include "powers/ricochet/RicochetAugmentBulletsControl.h"
#include "weapons/HeroProjectileSpawnEvent.h"
#include "weapons/ProjectileController.h"
#include "weapons/ProjectilePoolSystem.h"
#include "weapons/ProjectileReleaseEvent.h"
#include "weapons/WeaponProjectileType.h"
#include "weapons/WeaponTemplates.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vexium;

namespace {

class BulletPowersRun : public hero_test::HeroTestWorld {
protected:
    BulletPowersRun() {
        // The game's own table replaces the service's container before any test creates a hero,
        // since powers are spawned from whatever container the service holds at that moment.
        ServicesContainer::GetService<AugmentSpawnService>()->SetAugmentSpawnContainer(
            BuildAugmentSpawnContainer(World().Assets()));
        engine::GameObject& poolObject = World().CreateGameObject("ProjectilePoolSystem");
        // The object stays switched off while the pool component is added and given its transform,
        // templates and channel, so it goes live only when all three are in place.
        poolObject.SetActive(false);
        ProjectilePoolSystem::WeaponTemplates templates;
        // Going through the enum's own entries gives every projectile type a template, including
        // types added later.
        for (const EnumNameEntry<WeaponProjectileType>& kind : EnumNames<WeaponProjectileType>::entries) {
            templates.Set(kind.value, WeaponTemplates::Bullet(kind.value, weaponChannels));
        }
        ProjectilePoolSystem& pools = poolObject.AddComponent<ProjectilePoolSystem>();
        pools.SetSpawnTransform(World().CreateGameObject("Projectiles").GetTransform());
        pools.SetWeaponProjectileTemplates(std::move(templates));
        // This is the same set of channels the bullet templates were built with, so the pool and
        // the bullets talk to each other.
        pools.SetFireProjectileChannel(weaponChannels.fireProjectile);
        poolObject.SetActive(true);
        Advance(0.02);
        PubSubService::RegisterListener<HeroProjectileSpawnEvent>(
            token, [this](const HeroProjectileSpawnEvent& e) {
                if (e.OuterSpawnBy() == AugmentType::Penetrate) {
                    ++piercingReleased;
                    // The check sits in the listener, so it applies to each bullet Penetrate
                    // releases and not just to a sample.
                    EXPECT_TRUE(e.HeroProjectile()->FakeBullet());
                }
            });
        PubSubService::RegisterListener<HeroProjectileDealtDamageEvent>(
            token, [this](const HeroProjectileDealtDamageEvent& e) {
                if (e.ProjectileController()->IsControlledByAugment(AugmentType::Ricochet)) {
                    ++bounceHits;
                }
                // The two checks are independent: a bullet controlled by both powers adds to both
                // counts with one hit.
                if (e.ProjectileController()->IsControlledByAugment(AugmentType::Penetrate)) {
                    ++pierceHits;
                }
            });
    }

    // The position in the list is the slot, so {Ricochet, Penetrate} puts Ricochet in slot 0 and
    // Penetrate in slot 1. Equipping comes before CreateHero because the hero gets its powers from
    // the equipped slots when it is created.
    HeroController& HeroWith(const std::vector<AugmentType>& augments) {
        for (std::size_t slot = 0; slot < augments.size(); ++slot) {
            WeaponDataController::I()->EquipAugment(static_cast<int>(slot), augments[slot]);
        }
        return CreateHero();
    }
    // Enemies that do not move or attack, in a row along +x: each shot bounces or pierces on.
    std::vector<EnemyDamageable*> Row(int count) {
        // The row starts at x = 2.0 with 1.5 between neighbours: four enemies stand at 2.0, 3.5,
        // 5.0 and 6.5, and a fifth at 8.0.
        std::vector<EnemyDamageable*> enemies;
        for (int i = 0; i < count; ++i) {
            enemies.push_back(
                &SpawnEnemy({2.0f + 1.5f * static_cast<float>(i), 0.0f}, 0, EnemyDamageType::Melee, 1000.0f));
        }
        return enemies;
    }

    // GoogleTest builds a new fixture for each test, so the counts start from zero every time.
    int piercingReleased = 0;
    int bounceHits = 0;
    int pierceHits = 0;
};

TEST_F(BulletPowersRun, PenetrateSwitchesToCombinedModeAsSoonAsRicochetJoinsTheRun) {
    HeroController& hero = HeroWith({AugmentType::Penetrate});
    AugmentsSpawnControl& spawn = *hero.GetComponent<AugmentsSpawnControl>();
    auto* const penetrate = dynamic_cast<PenetrateAugmentControl*>(spawn.Augment(AugmentType::Penetrate));
    ASSERT_NE(penetrate, nullptr);
    EXPECT_FALSE(penetrate->UseDuplicateBulletsMode());
    EXPECT_GT(penetrate->PenetrateTargetsAmount(), 0) << "the level unit of the data file";
    PubSubService::Publish(AddActiveAugmentEvent(AugmentType::Ricochet));
    // No time passes between the event and this check, so the mode must change while the event is
    // being delivered. Otherwise bullets fired before the next frame would still use the old mode.
    EXPECT_TRUE(penetrate->UseDuplicateBulletsMode());
}

TEST_F(BulletPowersRun, BulletsPierceTheRowWithPenetrateAlone) {
    HeroWith({AugmentType::Penetrate});
    Row(4);
    Advance(3.0);
    // The hero fires on its own and the test does not fix the number of shots, so it asks only
    // that some hits pierced.
    EXPECT_GT(pierceHits, 0);
    EXPECT_EQ(bounceHits, 0);
    // Alone, Penetrate works on the hero's own bullets. Extra piercing bullets are released only
    // in the combined mode.
    EXPECT_EQ(piercingReleased, 0);
}

TEST_F(BulletPowersRun, WithBothEachBounceReleasesAPiercingBulletAndTheRunEndsMidFlight) {
    HeroController& hero = HeroWith({AugmentType::Ricochet, AugmentType::Penetrate});
    Row(5);
    Advance(3.0);
    EXPECT_GT(bounceHits, 0);
    EXPECT_GT(piercingReleased, 0);
    EXPECT_GE(piercingReleased, bounceHits) << "every hit of a bouncing bullet releases one";
    EXPECT_GT(pierceHits, 0);

    // The run ends with bullets in flight: the hero goes with its powers, the bullets fly on to
    // their pools, and nothing reaches the gone powers.
    const engine::Ref<RicochetAugmentBulletsControl> ricochet(
        hero.GetComponentInChildren<RicochetAugmentBulletsControl>(true));
    // The reference must be set first: an empty one would also pass the check after the hero is
    // destroyed.
    ASSERT_TRUE(ricochet);
    World().Destroy(hero.GetGameObject());
    Advance(0.02);
    EXPECT_FALSE(ricochet);
    // Nothing is checked after this. The time lets the remaining bullets finish their flight
    // without the powers, and the test passes if that goes through.
    Advance(6.0);
}

} // namespace
