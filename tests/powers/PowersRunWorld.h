/*
 * Builds the world for power tests in which real bullets leave real pools, and keeps a record of
 * each hero projectile spawned. The constructor sets up the effect pools, the augment spawn table
 * and a projectile pool with a template for each named projectile type, then starts listening for
 * spawns. A test calls HeroWith to equip an augment and create the hero, then Spawned to get that
 * augment's control, and reads the shots from fired.
 */
#pragma once

// A run's hero with the game's own spawn table and data files, real projectile pools and the
// effects' pools, for the run powers that fire bullets or show blasts.

#include "hero/HeroTestWorld.h"

#include "core/events/PubSubService.h"
#include "core/pooling/PoolingService.h"
#include "data/weapons/WeaponDataController.h"
#include "powers/augments/AugmentSpawnTable.h"
#include "powers/augments/AugmentsSpawnControl.h"
#include "weapons/HeroProjectileSpawnEvent.h"
#include "weapons/ProjectileController.h"
#include "weapons/ProjectilePoolSystem.h"
#include "weapons/WeaponProjectileType.h"
#include "weapons/WeaponTemplates.h"

#include <gtest/gtest.h>

#include <vector>

namespace powers_test {

class PowersRunWorld : public hero_test::HeroTestWorld {
protected:
    PowersRunWorld() {
        vexium::PoolingService::InitializePoolingService(World(), {});
        vexium::ServicesContainer::GetService<vexium::AugmentSpawnService>()->SetAugmentSpawnContainer(
            vexium::BuildAugmentSpawnContainer(World().Assets()));
        engine::GameObject& poolObject = World().CreateGameObject("ProjectilePoolSystem");
        // The pool object stays inactive until its transform, templates and channel are set, so
        // the component comes alive with everything in place.
        poolObject.SetActive(false);
        vexium::ProjectilePoolSystem::WeaponTemplates templates;
        for (const vexium::EnumNameEntry<vexium::WeaponProjectileType>& kind :
             vexium::EnumNames<vexium::WeaponProjectileType>::entries) {
            templates.Set(kind.value, vexium::WeaponTemplates::Bullet(kind.value, weaponChannels));
        }
        vexium::ProjectilePoolSystem& pools = poolObject.AddComponent<vexium::ProjectilePoolSystem>();
        pools.SetSpawnTransform(World().CreateGameObject("Projectiles").GetTransform());
        pools.SetWeaponProjectileTemplates(std::move(templates));
        pools.SetFireProjectileChannel(weaponChannels.fireProjectile);
        poolObject.SetActive(true);
        Advance(0.02);
        vexium::PubSubService::RegisterListener<vexium::HeroProjectileSpawnEvent>(
            token, [this](const vexium::HeroProjectileSpawnEvent& e) {
                // Place and fake flag are copied at the moment of the spawn, since the bullet
                // moves on and may go back to its pool before a test looks.
                fired.push_back(
                    {e.HeroProjectile()->GetTransform().Position().XY(), e.HeroProjectile()->FakeBullet()});
            });
    }

    vexium::HeroController& HeroWith(vexium::AugmentType augment) {
        // Equipping comes before the hero is created, so that the augment is already in slot 0
        // when the hero's own components start.
        vexium::WeaponDataController::I()->EquipAugment(0, augment);
        return CreateHero();
    }
    template <class Control> Control& Spawned(vexium::HeroController& hero, vexium::AugmentType augment) {
        auto* const control =
            dynamic_cast<Control*>(hero.GetComponent<vexium::AugmentsSpawnControl>()->Augment(augment));
        EXPECT_NE(control, nullptr);
        return *control;
    }

    struct Shot {
        engine::Vector2 at;
        bool fake;
    };
    // Shots in the order they were spawned, over the whole test; nothing here empties it between
    // steps.
    std::vector<Shot> fired;
};

} // namespace powers_test
