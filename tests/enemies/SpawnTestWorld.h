/*
 * Builds a small run without booting the whole game and lets a test drive it frame by frame. The
 * constructor registers the spawn services, builds the location, wires the manager's object while
 * it is switched off and then switches it on. A test calls StartRun, which writes the waves into
 * the location's config before the manager prepares the game, and then Advance. Listeners collect
 * what happens on the way: spawned enemies, deaths, wave changes and texts on screen. Alive
 * filters the collected enemies, and KillAll works from that filtered list.
 */
#pragma once

// A gameplay world for the spawner's tests: the game's physics layers, the two spawn services, a
// location with spawn points round its centre, and the game manager's object with the run
// statistics, the spawner (set up as the gameplay scene does, with the enemy kinds' data files) and
// the session manager. No hero: enemies stand where they appear until a test kills them.

#include "core/channels/EventTextOnScreen.h"
#include "core/events/ListenerToken.h"
#include "core/events/PubSubService.h"
#include "core/physics/GamePhysicsLayers.h"
#include "core/services/ServicesContainer.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/events/EnemyDiedEvent.h"
#include "enemies/events/EnemySpawnedEvent.h"
#include "enemies/shared/LocationController.h"
#include "enemies/spawning/EnemiesSpawnSystemDistributionService.h"
#include "enemies/spawning/EnemySpawnScene.h"
#include "enemies/spawning/EnemySpawnService.h"
#include "enemies/spawning/EnemySpawnSystem.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PolygonCollider2D.h"
#include "flow/GameAssets.h"
#include "flow/GameManager.h"
#include "flow/GameSessionManager.h"
#include "flow/run/GameplayStatsController.h"
#include "rewards/RunRewardsScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace spawn_test {

// One entry of a wave.
inline vexium::EnemyConfig Entry(vexium::EnemyType type, int count, bool isLastBoss = false) {
    vexium::EnemyConfig entry;
    entry.type = type;
    entry.count = count;
    entry.isLastBoss = isLastBoss;
    return entry;
}

// A wave of those entries with a generous cap and a short pace.
inline vexium::WaveConfigs Wave(std::vector<vexium::EnemyConfig> entries, int maxEnemyOnScreen = 100,
                                float secondsBetweenSpawnEnemies = 0.1f) {
    vexium::WaveConfigs wave;
    wave.enemyConfigs = std::move(entries);
    wave.maxEnemyOnScreen = maxEnemyOnScreen;
    wave.secondsBetweenSpawnEnemies = secondsBetweenSpawnEnemies;
    return wave;
}

// GoogleTest builds a new fixture for each test, so the world, the location and the collected
// events start fresh. The service container and the wave event are reached statically and are not
// members of it.
class SpawnTestWorld : public ::testing::Test {
protected:
    // The location's spawn points: a ring of 8 at 5 units round the centre (3, 2), all inside the
    // spawn area, and one outside it.
    static constexpr engine::Vector2 Centre{3.0f, 2.0f};
    static constexpr float SpawnPointRadius = 5.0f;
    // The spawn area reaches 8 units from the centre to each side, x from -5 to 11 and y from -6
    // to 10, so this point is far outside.
    static constexpr engine::Vector2 OutsidePoint{40.0f, 40.0f};

    SpawnTestWorld() {
        // Spawn points, dividor hops and the like are drawn: the same draws every time.
        world.Rng().Seed(1);
        vexium::GamePhysicsLayers::Install(world.System<engine::PhysicsSystem>());
        assets = vexium::GameAssets::CreateDefault();

        engine::GameObject& installer = world.CreateGameObject("ServicesInstaller");
        std::vector<engine::Ref<vexium::InstantService>> services;
        vexium::AddEnemySpawnServices(world, installer, services, assets->run);
        // Each service is initialised and then put in the container. The lookup of the
        // distribution service below has to come after this loop, since it asks the container.
        for (const engine::Ref<vexium::InstantService>& service : services) {
            service->InitializeService();
            vexium::ServicesContainer::AddService(*service.Get());
        }
        distribution = vexium::ServicesContainer::GetService<vexium::EnemiesSpawnSystemDistributionService>();

        BuildLocation();
        engine::GameObject& spawnTransform = world.CreateGameObject("SpawnTransform");
        engine::GameObject& root = world.CreateGameObject("GameManager");
        // Off while the components are added and wired, and on again after SetSceneObjects, so
        // that they come to life with their references in place.
        root.SetActive(false);
        stats = &root.AddComponent<vexium::GameplayStatsController>();
        // The statistics are there for the manager to refer to, but the component itself is
        // disabled.
        stats->SetEnabled(false);
        spawner = &root.AddComponent<vexium::EnemySpawnSystem>();
        root.AddComponent<vexium::GameSessionManager>().SetSessionServices(vexium::RunSessionServices());
        vexium::SetUpEnemySpawnSystem(*spawner, world, *assets, spawnTransform.GetTransform(),
                                      vexium::EnemyLootOfTheRun(world.Assets(), *assets));
        vexium::GameManager::SceneObjects objects;
        objects.gameplayStatsController = *stats;
        objects.enemySpawnSystem = *spawner;
        // The one location there is, so a run started by the manager takes place in it.
        objects.locations.emplace_back(location->GetGameObject());
        objects.spawnTransformObj = spawnTransform;
        objects.run = assets->run;
        manager = &root.AddComponent<vexium::GameManager>();
        manager->SetSceneObjects(std::move(objects));
        root.SetActive(true);

        assets->textOnScreen->event.AddListener(
            token,
            [this](const void*, const vexium::EventTextOnScreenConfig& text) { texts.push_back(text); });
        // A pooled enemy raises this once for each life, so the same enemy can be in the list more
        // than once. Alive takes care of that.
        vexium::PubSubService::RegisterListener<vexium::EnemySpawnedEvent>(
            token, [this](const vexium::EnemySpawnedEvent& e) { spawned.emplace_back(e.EnemyController()); });
        vexium::PubSubService::RegisterListener<vexium::EnemyDiedEvent>(
            token, [this](const vexium::EnemyDiedEvent&) { ++deaths; });
        // The event is static and outlives this fixture, while the listener holds a pointer to it.
        // The destructor therefore removes the listener, or a later test's waves would call into a
        // destroyed object.
        vexium::EnemySpawnSystem::CurrentWaveEvent().AddListener(token, [this](int wave, int waves) {
            waveEvents.push_back({wave, waves});
        });
        Step();
    }
    ~SpawnTestWorld() override { vexium::EnemySpawnSystem::CurrentWaveEvent().RemoveListener(token); }

    void BuildLocation() {
        engine::GameObject& root = world.CreateGameObject("Location");
        // The location stays switched off when this method ends; bringing it up is left to the
        // manager, which gets it among its scene objects.
        root.SetActive(false);
        location = &root.AddComponent<vexium::LocationController>();
        // A config of this test's own, without waves until StartRun fills it in.
        location->locationConfig = std::make_shared<vexium::LocationConfigSO>();
        engine::GameObject& centre = world.CreateGameObject("CenterSpawnPoint", &root.GetTransform());
        centre.GetTransform().SetPosition({Centre.x, Centre.y, 0.0f});
        location->centerSpawnPoint = centre.AddComponent<vexium::SpawnPoint>();
        for (int i = 0; i < 8; ++i) {
            // An eighth of a turn for each point: i = 0 gives (8, 2), and i = 2 gives 90 degrees
            // and the point (3, 7).
            const float angle = static_cast<float>(i) * 3.14159265f / 4.0f;
            AddSpawnPoint(root,
                          Centre + engine::Vector2{std::cos(angle), std::sin(angle)} * SpawnPointRadius);
        }
        AddSpawnPoint(root, OutsidePoint);
        engine::GameObject& area = world.CreateGameObject("EnemySpawnArea", &root.GetTransform());
        area.SetLayer(vexium::GamePhysicsLayers::LocationArea);
        engine::PolygonCollider2D& polygon = area.AddComponent<engine::PolygonCollider2D>(
            std::vector<engine::Vector2>{{Centre.x - 8.0f, Centre.y - 8.0f},
                                         {Centre.x + 8.0f, Centre.y - 8.0f},
                                         {Centre.x + 8.0f, Centre.y + 8.0f},
                                         {Centre.x - 8.0f, Centre.y + 8.0f}});
        // A trigger marks out the area without stopping bodies, so enemies can cross its edge.
        polygon.SetIsTrigger(true);
        location->enemySpawnArea = polygon;
    }

    // Makes the point a child of the location and also enters it in the location's list. The
    // outside point goes through here too, so leaving it out is up to the distribution service.
    void AddSpawnPoint(engine::GameObject& root, engine::Vector2 at) {
        engine::GameObject& point = world.CreateGameObject("SpawnPoint", &root.GetTransform());
        point.GetTransform().SetPosition({at.x, at.y, 0.0f});
        location->spawnPoints.emplace_back(point.AddComponent<vexium::SpawnPoint>());
    }

    // Starts a run of these waves.
    void StartRun(std::vector<vexium::WaveConfigs> waves, float secondsBetweenWaves = 1.0f) {
        // The waves and the pause go into the config before PrepareGame, so the run finds them
        // there as it starts. A second call replaces the waves of the first.
        location->locationConfig->waveConfigs = std::move(waves);
        location->locationConfig->secondsBetweenWaves = secondsBetweenWaves;
        manager->PrepareGame(vexium::GameMode::Common);
    }

    // Frames of exactly one physics step.
    void Step() { world.Step(0.02); }
    void Advance(double seconds) {
        // Whole steps only: 0.05 seconds become three steps, or 0.06. The small tolerance absorbs
        // rounding in the summed time, as fifty steps of 0.02 may add up to a hair less than 1 and
        // would otherwise be followed by a fifty-first.
        const double end = world.Time().Time() + seconds;
        while (world.Time().Time() + 1e-9 < end) {
            Step();
        }
    }

    // The enemies out now, in the order they appeared.
    std::vector<vexium::EnemyController*> Alive() const {
        std::vector<vexium::EnemyController*> alive;
        // Entries are never removed from the list, so each is checked: the object must still
        // exist, be switched on and not be dead. The search skips an enemy already taken, so one
        // that was reused from the pool counts once, at the place of its first appearance.
        for (const engine::Ref<vexium::EnemyController>& enemy : spawned) {
            vexium::EnemyController* const live = enemy.Get();
            if (live != nullptr && live->GetGameObject().ActiveSelf() &&
                !live->AttachedEnemyDamageable()->IsDead() &&
                std::find(alive.begin(), alive.end(), live) == alive.end()) {
                alive.push_back(live);
            }
        }
        return alive;
    }
    void KillAll() {
        // Alive returns a list of its own, so an enemy that appears while the others die does not
        // disturb the loop and is not killed by it.
        for (vexium::EnemyController* const enemy : Alive()) {
            enemy->AttachedEnemyDamageable()->ApplyDeath();
        }
    }

    // Declared first and so destroyed last. The plain pointers below refer to objects that live in
    // this world or in its services and own nothing.
    engine::World world;
    std::shared_ptr<const vexium::GameAssets> assets;
    vexium::EnemiesSpawnSystemDistributionService* distribution = nullptr;
    vexium::LocationController* location = nullptr;
    vexium::GameplayStatsController* stats = nullptr;
    vexium::EnemySpawnSystem* spawner = nullptr;
    vexium::GameManager* manager = nullptr;
    vexium::ListenerToken token;
    std::vector<vexium::EventTextOnScreenConfig> texts;
    std::vector<engine::Ref<vexium::EnemyController>> spawned;
    std::vector<std::pair<int, int>> waveEvents;
    int deaths = 0;
};

} // namespace spawn_test
