#pragma once

// A boss fight for the tests of the bosses that attack by their own parts: the enemy test world
// with a run whose hero the game manager knows (a "Player" body that can be thrown back, and a
// damage intake with plenty of health), an open location, and the run's projectile pool holding
// the bosses' projectiles, from their data file or from tuning the test gives.

#include "core/physics/ColliderTags.h"
#include "core/physics/GamePhysicsLayers.h"
#include "enemies/EnemyTestWorld.h"
#include "enemies/bosses/BossProjectileAssets.h"
#include "enemies/bosses/BossProjectileTemplates.h"
#include "enemies/shared/LocationController.h"
#include "enemies/shared/LocationScene.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "flow/GameManager.h"
#include "flow/run/GameplayStatsController.h"
#include "hero/HeroController.h"
#include "hero/HeroDamageable.h"
#include "hero/HeroMovementController.h"
#include "weapons/ProjectilePoolSystem.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace enemy_test {

class BossProjectileFightWorld : public EnemyTestWorld {
protected:
    static constexpr int HeroHealth = 100000;

    BossProjectileFightWorld() {
        vexium::ProjectilePoolSystem::ResetInstance();
        world.Rng().Seed(7);
        const std::optional<vexium::BossProjectileAssets> shipped =
            vexium::BossProjectileAssets::Load(world.Assets());
        EXPECT_TRUE(shipped.has_value());
        if (shipped) {
            projectileAssets = *shipped;
        }
    }
    ~BossProjectileFightWorld() override { vexium::ProjectilePoolSystem::ResetInstance(); }

    // The pool of the bosses' projectiles with `projectileAssets`, and a run with the hero standing
    // at `heroAt` in an open location whose object stands at `locationAt`.
    void StartFight(engine::Vector2 heroAt, engine::Vector2 locationAt = {}) {
        engine::GameObject& poolObject = world.CreateGameObject("ProjectilePoolSystem");
        poolObject.SetActive(false);
        pools = &poolObject.AddComponent<vexium::ProjectilePoolSystem>();
        pools->SetSpawnTransform(world.CreateGameObject("Projectiles").GetTransform());
        vexium::ProjectilePoolSystem::EnemyTemplates templates;
        vexium::BossProjectileTemplates::AddTo(templates, projectileAssets);
        pools->SetEnemyProjectileTemplates(std::move(templates));
        run->pools = *pools;
        poolObject.SetActive(true);

        vexium::LocationLayout layout;
        layout.name = "Floor";
        layout.cameraBorders = {{-50.0f, -50.0f}, {50.0f, -50.0f}, {50.0f, 50.0f}, {-50.0f, 50.0f}};
        layout.enemySpawnArea = layout.cameraBorders;
        vexium::LocationWall far;
        far.center = {0.0f, 80.0f};
        far.size = {1.0f, 1.0f};
        layout.walls = {far};
        location = vexium::BuildLocation(world, layout, nullptr);
        location->GetTransform().SetPosition({locationAt.x, locationAt.y, 0.0f});

        engine::GameObject& managerObject = world.CreateGameObject("GameManager");
        managerObject.SetActive(false);
        managerObject.AddComponent<vexium::GameplayStatsController>();
        vexium::GameManager& manager = managerObject.AddComponent<vexium::GameManager>();
        vexium::GameManager::SceneObjects scene;
        scene.heroTemplate = engine::Prefab("Hero", [](engine::GameObject& hero) {
            hero.SetTag(std::string(vexium::ColliderTags::Player));
            hero.SetLayer(vexium::GamePhysicsLayers::Player);
            engine::Rigidbody2D& body = hero.AddComponent<engine::Rigidbody2D>();
            body.SetGravityScale(0.0f);
            body.SetFreezeRotation(true);
            hero.AddComponent<engine::CircleCollider2D>(0.3f);
            hero.AddComponent<vexium::HeroMovementController>().SetBody(body);
            hero.AddComponent<vexium::HeroController>();
            engine::GameObject& damageable =
                hero.GetWorld().CreateGameObject("Damageable", &hero.GetTransform());
            damageable.SetLayer(vexium::GamePhysicsLayers::Player);
            damageable.AddComponent<engine::CircleCollider2D>(0.35f).SetIsTrigger(true);
            damageable.AddComponent<vexium::HeroDamageable>();
        });
        scene.locations = {location};
        managerObject.GetTransform().SetPosition({heroAt.x, heroAt.y, 0.0f});
        scene.spawnTransformObj = world.CreateGameObject("SpawnTransform");
        scene.run = run;
        manager.SetSceneObjects(std::move(scene));
        managerObject.SetActive(true);
        const engine::LogCapture quiet(engine::LogCapture::Echo::Off);
        manager.PrepareGame(vexium::GameMode::Common);
        ASSERT_NE(manager.Hero(), nullptr);
        HeroHealthPoints().Reset(HeroHealth, HeroHealth, 0, false);
        // The pools are made before the first frame.
        Step();
    }

    vexium::HeroController& Hero() { return *vexium::GameManager::I()->Hero(); }
    vexium::HeroDamageable& HeroDamage() {
        return *Hero().GetGameObject().GetComponentInChildren<vexium::HeroDamageable>();
    }
    vexium::HeroMovementController& HeroMovement() {
        return *Hero().GetGameObject().GetComponent<vexium::HeroMovementController>();
    }
    vexium::IntValue& HeroHealthPoints() { return HeroDamage().HP(); }
    int HeroDamageTaken() { return HeroHealth - HeroHealthPoints().Value(); }
    void PlaceHero(engine::Vector2 at) {
        Hero().GetTransform().SetPosition({at.x, at.y, 0.0f});
        if (engine::Rigidbody2D* const body = Hero().GetGameObject().GetComponent<engine::Rigidbody2D>()) {
            body->SetVelocity({});
        }
    }
    engine::Vector2 HeroAt() { return Hero().GetTransform().Position().XY(); }

    // A solid static block with the tag, centred at the place.
    engine::GameObject& Block(std::string_view tag, engine::Vector2 at, engine::Vector2 size) {
        engine::GameObject& block = world.CreateGameObject(std::string(tag));
        block.SetTag(std::string(tag));
        block.GetTransform().SetPosition({at.x, at.y, 0.0f});
        block.AddComponent<engine::BoxCollider2D>(size);
        return block;
    }

    // The objects of the kind out of their pools, in the order the world made them.
    template <class T> std::vector<T*> Out() {
        std::vector<T*> out;
        for (T* const item : world.FindObjectsOfType<T>()) {
            if (item->GetGameObject().ActiveInHierarchy()) {
                out.push_back(item);
            }
        }
        return out;
    }

    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i) {
            Step();
        }
    }

    vexium::BossProjectileAssets projectileAssets;
    vexium::ProjectilePoolSystem* pools = nullptr;
    engine::Ref<engine::GameObject> location;
};

} // namespace enemy_test
