/*
 * Builds a small playable run in code, so that a test can steer enemies against a hero it places
 * by hand. StartRunWithHero makes the floor, hands a hero template to the game manager and has it
 * prepare the game; Hero and PlaceHero then reach the hero through the manager, so they need that
 * call first. InstallNavigation is separate and registers the service in the shared container.
 * Both setup helpers use ASSERT, which on failure leaves only the helper, not the test that called
 * it.
 */
#pragma once

// A run for the movement tests: the enemy test world with a hero the game manager knows (a bare
// hero controller on a body the test places), optionally a location, and the navigation service
// with settings the test chooses.

#include "enemies/EnemyTestWorld.h"
#include "enemies/effects/EnemyEffectsControl.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/navigation/RaycastMovementNavigationService.h"
#include "enemies/navigation/RaycastNavigationAssets.h"
#include "enemies/shared/LocationController.h"
#include "enemies/shared/LocationScene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "hero/HeroController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace enemy_test {

class MovementTestWorld : public EnemyTestWorld {
protected:
    // The navigation as it ships, unless a test gives other settings.
    void InstallNavigation(std::optional<vexium::RaycastMovementNavConfigSo> config = std::nullopt,
                           vexium::RaycastMovementNavLimitsSo limits = {}) {
        // The shipped assets are loaded even when the test brings its own config, so they must be
        // loadable in both cases. Only the config falls back to them; the limits are the argument,
        // or default ones.
        std::optional<vexium::RaycastNavigationAssets> shipped =
            vexium::RaycastNavigationAssets::Load(world.Assets());
        ASSERT_TRUE(shipped.has_value());
        engine::GameObject& object = world.CreateGameObject("RaycastMovementNavigationService");
        vexium::RaycastMovementNavigationService& service =
            object.AddComponent<vexium::RaycastMovementNavigationService>();
        service.SetConfigs(config ? std::make_shared<const vexium::RaycastMovementNavConfigSo>(*config)
                                  : shipped->config,
                           std::make_shared<const vexium::RaycastMovementNavLimitsSo>(std::move(limits)));
        service.SetRunContext(run);
        // Configs and run context go in before the service is initialized, and it is registered
        // last, so that whoever looks it up finds it ready.
        service.InitializeService();
        vexium::ServicesContainer::AddService(service);
    }

    // A run of the given kind of location (an open floor without walls unless the test adds some)
    // with the hero standing at `heroAt`; `heroParts` adds to the bare hero.
    void StartRunWithHero(engine::Vector2 heroAt, vexium::LocationType type = vexium::LocationType::Labs,
                          std::function<void(engine::GameObject&)> heroParts = {}) {
        vexium::LocationLayout layout;
        layout.name = "Floor";
        layout.type = type;
        layout.cameraBorders = {{-50.0f, -50.0f}, {50.0f, -50.0f}, {50.0f, 50.0f}, {-50.0f, 50.0f}};
        layout.enemySpawnArea = layout.cameraBorders;
        // The layout's one wall stands at y = 60, beyond the borders at 50, so it leaves the floor
        // itself open.
        vexium::LocationWall far;
        far.center = {0.0f, 60.0f};
        far.size = {1.0f, 1.0f};
        layout.walls = {far};
        location = vexium::BuildLocation(world, layout, nullptr);

        engine::GameObject& managerObject = world.CreateGameObject("GameManager");
        // The manager stays inactive until it has its scene objects; switched on earlier, it would
        // wake without them.
        managerObject.SetActive(false);
        managerObject.AddComponent<vexium::GameplayStatsController>();
        vexium::GameManager& manager = managerObject.AddComponent<vexium::GameManager>();
        vexium::GameManager::SceneObjects scene;
        // The template keeps its own copy of heroParts. They run after the body and the controller
        // are added, so they can look these up on the hero.
        scene.heroTemplate = engine::Prefab("Hero", [heroParts](engine::GameObject& hero) {
            hero.SetTag(std::string(vexium::ColliderTags::Player));
            hero.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
            hero.AddComponent<vexium::HeroController>();
            if (heroParts) {
                heroParts(hero);
            }
        });
        scene.locations = {location};
        // This is the only use of heroAt: the hero's starting place comes from the manager
        // object's position, while SpawnTransform is left where it was created.
        managerObject.GetTransform().SetPosition({heroAt.x, heroAt.y, 0.0f});
        scene.spawnTransformObj = world.CreateGameObject("SpawnTransform");
        scene.run = run;
        manager.SetSceneObjects(std::move(scene));
        managerObject.SetActive(true);
        // Keeps the log lines of PrepareGame off the output; the capture lasts until this function
        // returns.
        const engine::LogCapture quiet(engine::LogCapture::Echo::Off);
        manager.PrepareGame(vexium::GameMode::Common);
        ASSERT_NE(manager.Hero(), nullptr);
    }

    // Looks the hero up anew on each call and does not check for null, so it must not be called
    // before the manager has made one.
    engine::GameObject& Hero() { return vexium::GameManager::I()->Hero()->GetGameObject(); }
    void PlaceHero(engine::Vector2 at) { Hero().GetTransform().SetPosition({at.x, at.y, 0.0f}); }

    // A solid obstacle of the location, as the location's own are made.
    engine::GameObject& Obstacle(engine::Vector2 at, engine::Vector2 size) {
        engine::GameObject& object = world.CreateGameObject("Obstacle");
        object.SetTag(std::string(vexium::ColliderTags::Obstacle));
        // Tag and layer are both set, so that code which filters by either one meets the obstacle.
        object.SetLayer(vexium::GamePhysicsLayers::Obstacle);
        object.GetTransform().SetPosition({at.x, at.y, 0.0f});
        object.AddComponent<engine::BoxCollider2D>(size);
        return object;
    }
    // The round counterpart of Obstacle, with the same tag and layer; `at` is its centre.
    engine::GameObject& Pillar(engine::Vector2 at, float radius) {
        engine::GameObject& object = world.CreateGameObject("Pillar");
        object.SetTag(std::string(vexium::ColliderTags::Obstacle));
        object.SetLayer(vexium::GamePhysicsLayers::Obstacle);
        object.GetTransform().SetPosition({at.x, at.y, 0.0f});
        object.AddComponent<engine::CircleCollider2D>(radius);
        return object;
    }

    static vexium::EnemyMovementController& Movement(vexium::EnemyController& enemy) {
        return *enemy.GetComponent<vexium::EnemyMovementController>();
    }
    static vexium::EnemyEffectsControl& Effects(vexium::EnemyController& enemy) {
        return *enemy.GetComponent<vexium::EnemyEffectsControl>();
    }
    static engine::Vector2 Position(const vexium::EnemyController& enemy) {
        const engine::Vector3 p = enemy.GetTransform().Position();
        return {p.x, p.y};
    }
    void StepFor(double seconds) {
        // Adding 0.5 rounds to the nearest whole step, so 1.4 s gives 70 steps even if the
        // division falls a hair short. The count takes a step to be 0.02 s.
        for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i) {
            Step();
        }
    }

    // Empty until StartRunWithHero has built the floor.
    engine::Ref<engine::GameObject> location;
};

} // namespace enemy_test
