#pragma once

// A world with the run's projectile pool holding the shooters' projectiles from their data file,
// listening to the four shoot channels, and walls to stop them.

#include "core/channels/EnemyShootChannels.h"
#include "core/events/PubSubService.h"
#include "core/physics/ColliderTags.h"
#include "core/physics/GamePhysicsLayers.h"
#include "enemies/projectiles/EnemyProjectileAssets.h"
#include "enemies/projectiles/EnemyProjectileTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "flow/GameManager.h"
#include "weapons/ProjectilePoolSystem.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace enemy_test {

class ProjectileTestWorld : public ::testing::Test {
public:
    ProjectileTestWorld() {
        vexium::PubSubService::Clear();
        vexium::ProjectilePoolSystem::ResetInstance();
        vexium::GamePhysicsLayers::Install(world.System<engine::PhysicsSystem>());
        const std::optional<vexium::EnemyProjectileAssets> loaded =
            vexium::EnemyProjectileAssets::Load(world.Assets());
        EXPECT_TRUE(loaded.has_value());
        if (loaded) {
            projectileAssets = *loaded;
        }
        engine::GameObject& poolObject = world.CreateGameObject("ProjectilePoolSystem");
        poolObject.SetActive(false);
        pools = &poolObject.AddComponent<vexium::ProjectilePoolSystem>();
        pools->SetSpawnTransform(world.CreateGameObject("Projectiles").GetTransform());
        pools->SetEnemyProjectileTemplates(vexium::EnemyProjectileTemplates::Make(projectileAssets));
        pools->SetArtyShootChannel(shoot.artyShoot);
        pools->SetCraigShootChannel(shoot.craigShoot);
        pools->SetJellybeanShootChannel(shoot.jellybeanShoot);
        pools->SetPolicemanShootChannel(shoot.policemanShoot);
        poolObject.SetActive(true);
        // The pools are made before the first frame.
        Step();
    }
    ~ProjectileTestWorld() override { vexium::PubSubService::Clear(); }

    // A solid static block with the tag, centred at x, y.
    engine::GameObject& Block(std::string_view tag, float x, float y, float width, float height) {
        engine::GameObject& block = world.CreateGameObject(std::string(tag));
        block.SetTag(std::string(tag));
        block.GetTransform().SetPosition({x, y, 0.0f});
        block.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
        block.AddComponent<engine::BoxCollider2D>(engine::Vector2{width, height});
        return block;
    }

    // The projectiles out of their pools, in the order the world made them.
    template <class T> std::vector<T*> Flying() {
        std::vector<T*> flying;
        for (T* const projectile : world.FindObjectsOfType<T>()) {
            if (projectile->GetGameObject().ActiveInHierarchy()) {
                flying.push_back(projectile);
            }
        }
        return flying;
    }

    // One frame of exactly one physics step.
    void Step() { world.Step(0.02); }
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i) {
            Step();
        }
    }

    engine::World world;
    vexium::EnemyProjectileAssets projectileAssets;
    vexium::EnemyShootChannels shoot = vexium::EnemyShootChannels::Create();
    vexium::ProjectilePoolSystem* pools = nullptr;
};

} // namespace enemy_test
