/*
 * Wires real reward services, spawn system and run manager into one world, so pickup tests run
 * through the same objects as a run does. A test changes `setup`, calls Build() once, starts a
 * run, then spawns pickups and steps frames. The constructor clears the static services and
 * attaches the recorders; Build() hands the same channels and run context to the templates,
 * services and manager. What a pickup raises on those channels therefore ends up in the recorder
 * lists, which the tests compare.
 */
#pragma once

// A gameplay world for the run rewards: the reward services installed in their start-up order, the
// droppable spawn system, a run manager with a plain hero and one location, and recorders on every
// channel the pickups raise. Runs are started and cleared the way the game does it.

#include "core/channels/EventChestBreak.h"
#include "core/channels/EventEnemyDied.h"
#include "core/channels/EventGainCoins.h"
#include "core/channels/EventGainHealth.h"
#include "core/channels/EventGainXp.h"
#include "core/channels/EventWorldText.h"
#include "core/events/ListenerToken.h"
#include "core/events/PubSubService.h"
#include "core/physics/GamePhysicsLayers.h"
#include "core/services/ServicesContainer.h"
#include "enemies/shared/LocationConfigSO.h"
#include "enemies/shared/LocationController.h"
#include "enemies/shared/SpawnPoint.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PolygonCollider2D.h"
#include "flow/GameManager.h"
#include "flow/GameSessionManager.h"
#include "flow/playback/AudioManager.h"
#include "flow/run/GameMode.h"
#include "flow/run/GameplayStatsController.h"
#include "hero/AddLootRewardEvent.h"
#include "hero/HeroActiveSessionLootService.h"
#include "hero/HeroController.h"
#include "rewards/ChestDroppableSO.h"
#include "rewards/DroppableCollectorConfigSo.h"
#include "rewards/DroppableCollectorService.h"
#include "rewards/DroppableSpawnSystem.h"
#include "rewards/DroppableTemplates.h"
#include "rewards/ExperienceSpawnService.h"
#include "rewards/ExperienceTemplatesConfigurationSo.h"
#include "rewards/ExperienceValuesConfigurationSo.h"
#include "rewards/LocationLootContainerSo.h"
#include "rewards/LocationLootEnemiesDropLimitationSo.h"
#include "rewards/LootSpawnService.h"
#include "rewards/LootSpawnZoneRandomService.h"
#include "rewards/RandomLocationLootControlService.h"
#include "rewards/RunRewardsScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rewards_test {

using vexium::DroppableType;
using vexium::ExperienceLootType;

// What the world is made with; each test changes what it needs before Build().
struct RewardsSetup {
    // Reach per kind; a kind left out has none.
    std::vector<vexium::DroppableCollectorConfigSo::DistancesTable::KeyValuePair> reaches{
        {DroppableType::Xp, 1.0f},
        {DroppableType::Shard, 1.0f},
        {DroppableType::Vexium, 1.0f},
        {DroppableType::PickUp, 1.0f},
    };
    // Passed to the collector's config together with the reaches.
    bool autoCollectMode = true;
    // The experience each orb kind is worth; Build() pairs the same three kinds with their
    // templates.
    std::vector<vexium::ExperienceValuesConfigurationSo::ValuesTable::KeyValuePair> orbValues{
        {ExperienceLootType::Low, 1},
        {ExperienceLootType::Medium, 5},
        {ExperienceLootType::High, 10},
    };
    // Seconds of run time between chests.
    int chestInterval = 30;
    // The location's spawn points; those inside the square of half-size `spawnAreaHalfSize` around
    // the origin are usable.
    std::vector<engine::Vector2> spawnPoints{{3.0f, 3.0f}, {-4.0f, 2.0f}, {20.0f, 20.0f}};
    // With 8, the points (3, 3) and (-4, 2) lie inside the area and (20, 20) lies outside, so the
    // defaults hold both kinds.
    float spawnAreaHalfSize = 8.0f;
    // Empty by default, so the location sends no enemies unless a test adds waves.
    std::vector<vexium::WaveConfigs> waves;
    // Null by default; it is handed to the random loot service as it is.
    std::shared_ptr<const vexium::LocationLootContainerSo> locationLoot;
    // Goes into the drop limitation list that the random loot service receives.
    std::vector<vexium::EnemyType> randomLootEnemies;
};

class RewardsTestWorld : public ::testing::Test {
protected:
    RewardsTestWorld() : world(Settings()) {
        // These statics outlive a single world, so whatever an earlier test left is dropped first.
        // It must happen before the listener registration below, which would otherwise be wiped as
        // well.
        vexium::PubSubService::Clear();
        vexium::ServicesContainer::Clear();
        vexium::GameManager::ResetInstance();
        vexium::AudioManager::ResetInstance();
        vexium::GamePhysicsLayers::Install(world.System<engine::PhysicsSystem>());
        // The channels must exist before Build(), because the pickup templates are made from them.
        channels.gainCoins = std::make_shared<vexium::EventGainCoins>();
        channels.gainHealth = std::make_shared<vexium::EventGainHealth>();
        channels.gainXp = std::make_shared<vexium::EventGainXp>();
        channels.worldText = std::make_shared<vexium::EventWorldText>();
        // Has no recorder here; Build() passes it to the spawn system, as it does `enemyDied`.
        channels.chestBreak = std::make_shared<vexium::EventChestBreak>();
        // `run` is already set by its member initialiser, so the channels share the context that
        // Build() gives to the services and the manager.
        channels.run = run;
        enemyDied = std::make_shared<vexium::EventEnemyDied>();
        // The callbacks capture `this` and append to the fixture's lists, so the order in a list
        // is the order in which the events arrived.
        channels.gainCoins->event.AddListener(token,
                                              [this](const void*, int value) { coins.push_back(value); });
        channels.gainHealth->event.AddListener(token,
                                               [this](const void*, int value) { heals.push_back(value); });
        channels.gainXp->event.AddListener(token, [this](const void*, float value) { xp.push_back(value); });
        channels.worldText->event.AddListener(
            token,
            [this](const void*, const vexium::EventWorldTextConfig& text) { texts.push_back(text.Value); });
        vexium::PubSubService::RegisterListener<vexium::AddLootRewardEvent>(
            token, [this](const vexium::AddLootRewardEvent& e) {
                // Every report is kept as its own entry, so tests can check the number of reports
                // as well as the sum.
                loot.emplace_back(e.LootRewardType(), e.Amount());
            });
    }
    // The body runs before the members are destroyed, so the static services let go of listeners
    // and components while the world that owns them still exists.
    ~RewardsTestWorld() override {
        vexium::PubSubService::Clear();
        vexium::ServicesContainer::Clear();
        vexium::GameManager::ResetInstance();
    }

    static engine::WorldSettings Settings() {
        engine::WorldSettings settings;
        // A fixed seed makes the world's random draws repeat from run to run.
        settings.seed = 20240305u;
        return settings;
    }

    // Installs the services, builds the spawn system and the run manager, and runs the first frame.
    void Build() {
        // Everything in `setup` is read during this call, so a later change to it has no effect on
        // the world.
        engine::GameObject& services = world.CreateGameObject("Services");
        // Creates a child object for the service and stores the component in the fixture's
        // pointer. The service type is deduced from that pointer, so adding a service takes a
        // member of its type and one call.
        const auto add = [this, &services]<class T>(T*& slot) -> T& {
            slot = &world.CreateGameObject(typeid(T).name(), &services.GetTransform()).AddComponent<T>();
            return *slot;
        };
        add(collector).SetDroppableCollectorConfig(std::make_shared<const vexium::DroppableCollectorConfigSo>(
            0.2f, setup.autoCollectMode, vexium::DroppableCollectorConfigSo::DistancesTable(setup.reaches)));
        add(experience)
            .SetConfigurations(
                std::make_shared<const vexium::ExperienceValuesConfigurationSo>(
                    vexium::ExperienceValuesConfigurationSo::ValuesTable(setup.orbValues)),
                std::make_shared<const vexium::ExperienceTemplatesConfigurationSo>(
                    vexium::ExperienceTemplatesConfigurationSo::TemplatesTable({
                        {ExperienceLootType::Low,
                         vexium::DroppableTemplates::Orb(ExperienceLootType::Low, channels)},
                        {ExperienceLootType::Medium,
                         vexium::DroppableTemplates::Orb(ExperienceLootType::Medium, channels)},
                        {ExperienceLootType::High,
                         vexium::DroppableTemplates::Orb(ExperienceLootType::High, channels)},
                    })));
        add(lootSpawn);
        add(zone);
        auto limitation = std::make_shared<vexium::LocationLootEnemiesDropLimitationSo>();
        limitation->enemiesLimitationList = setup.randomLootEnemies;
        add(randomLoot).SetConfigs(setup.locationLoot, limitation);
        // The run context is set before the loop below initialises the services, so it is there
        // when they start.
        collector->SetRunContext(run);
        randomLoot->SetRunContext(run);
        add(ledger);
        // As the installer does: each initialised, then registered, in list order.
        for (vexium::InstantService* const service : std::vector<vexium::InstantService*>{
                 collector, experience, lootSpawn, zone, randomLoot, ledger}) {
            service->InitializeService();
            vexium::ServicesContainer::AddService(*service);
        }

        // Must come before the manager's scene objects are filled in, as those take
        // `locationObject`.
        BuildLocation();
        spawnTransform = &world.CreateGameObject("SpawnTransform");
        vexium::DroppableSpawnSystem::Templates templates;
        templates.chest = vexium::DroppableTemplates::Chest(channels);
        templates.coin = vexium::DroppableTemplates::Coin(channels);
        templates.health = vexium::DroppableTemplates::Health(channels);
        templates.shard = vexium::DroppableTemplates::Shard(channels);
        templates.vexium = vexium::DroppableTemplates::Vexium(channels);
        templates.magnet = vexium::DroppableTemplates::Magnet();
        engine::GameObject& spawnSystemObject = world.CreateGameObject("DroppableSpawnSystem");
        // Kept off while it is wired, so that it first becomes active with its templates,
        // channels, run and chest interval all set. Switching it on earlier would start it half
        // configured.
        spawnSystemObject.SetActive(false);
        spawnSystem = &spawnSystemObject.AddComponent<vexium::DroppableSpawnSystem>();
        spawnSystem->SetTemplates(std::move(templates));
        spawnSystem->SetSpawnTransform(*spawnTransform);
        spawnSystem->SetChannels(enemyDied, channels.chestBreak);
        spawnSystem->SetRunContext(run);
        spawnSystem->SetChestDroppableSO(
            std::make_shared<const vexium::ChestDroppableSO>(setup.chestInterval));
        spawnSystemObject.SetActive(true);

        engine::GameObject& root = world.CreateGameObject("GameManager");
        stats = &root.AddComponent<vexium::GameplayStatsController>();
        // The stats component exists because the manager's scene objects refer to it, but it is
        // switched off.
        stats->SetEnabled(false);
        root.AddComponent<vexium::GameSessionManager>().SetSessionServices(vexium::RunSessionServices());
        vexium::GameManager::SceneObjects objects;
        objects.gameplayStatsController = *stats;
        // The template runs its builder for each hero made from it; the hero has only the tag and
        // the controller.
        objects.heroTemplate = engine::Prefab("Hero", [](engine::GameObject& hero) {
            hero.SetTag("Player");
            hero.AddComponent<vexium::HeroController>();
        });
        objects.locations = {engine::Ref<engine::GameObject>(locationObject)};
        // The same location serves the common modes and the treasure hunter, so StartRun() can be
        // given either.
        objects.locationTreasureHunter = locationObject;
        objects.spawnTransformObj = *spawnTransform;
        objects.run = run;
        // The manager gets this as a callback for collecting the run's droppables.
        objects.collectAllDroppables = vexium::SweepRunDroppables();
        manager = &root.AddComponent<vexium::GameManager>();
        // The objects are moved in, so `objects` must not be used after this. It is done before
        // the first frame, so the manager has its scene when that frame runs.
        manager->SetSceneObjects(std::move(objects));
        Step();
    }

    void StartRun(vexium::GameMode mode = vexium::GameMode::Common) {
        // Preparing is followed by one frame, so a test continues with a run that has already been
        // stepped once.
        manager->PrepareGame(mode);
        Step();
    }
    void ClearRun() {
        manager->ClearScene(false, false, false);
        Step();
    }

    // Follows the manager's current hero, so it needs a started run. A reference kept from an
    // earlier run should be fetched again.
    vexium::HeroController& Hero() { return *manager->Hero(); }
    void PutHero(engine::Vector2 at) { Hero().GetTransform().SetPosition(engine::Vector3{at.x, at.y, 0.0f}); }

    // One frame of 1/60 s.
    void Step() { world.Step(1.0 / 60.0); }
    void StepFor(double seconds) {
        // Measured in unscaled time, so the loop also ends when the time scale is 0. The small
        // tolerance keeps rounding in the summed frame times from adding a frame: 0.25 s is 15
        // frames. A length between two frames is rounded up, so 0.26 s takes 16.
        const double end = world.Time().UnscaledTime() + seconds;
        while (world.Time().UnscaledTime() + 1e-9 < end) {
            Step();
        }
    }

    // The loot of one kind reported to the ledger, added up.
    float LootOf(vexium::LootRewardType kind) const {
        // Adds up the recorded events, not the ledger service's own totals; a kind that was never
        // reported gives 0.
        float total = 0.0f;
        for (const auto& [type, amount] : loot) {
            total += type == kind ? amount : 0.0f;
        }
        return total;
    }

    RewardsSetup setup;
    engine::World world;
    // The run the pickups, the services and the manager share.
    std::shared_ptr<vexium::RunContext> run = std::make_shared<vexium::RunContext>();
    vexium::DroppableChannels channels;
    std::shared_ptr<vexium::EventEnemyDied> enemyDied;
    // One token is used for all the registrations the constructor makes. It is declared after the
    // channels, so it is destroyed before them.
    vexium::ListenerToken token;
    // The recorders grow for the whole test; nothing in this class clears them, not even
    // ClearRun().
    std::vector<int> coins;
    std::vector<int> heals;
    std::vector<float> xp;
    std::vector<std::string> texts;
    std::vector<std::pair<vexium::LootRewardType, float>> loot;

    // Plain pointers into the world, which owns the objects. They are null until Build() has run.
    vexium::DroppableCollectorService* collector = nullptr;
    vexium::ExperienceSpawnService* experience = nullptr;
    vexium::LootSpawnService* lootSpawn = nullptr;
    vexium::LootSpawnZoneRandomService* zone = nullptr;
    vexium::RandomLocationLootControlService* randomLoot = nullptr;
    vexium::HeroActiveSessionLootService* ledger = nullptr;
    vexium::DroppableSpawnSystem* spawnSystem = nullptr;
    vexium::GameManager* manager = nullptr;
    vexium::GameplayStatsController* stats = nullptr;
    engine::GameObject* spawnTransform = nullptr;
    engine::GameObject* locationObject = nullptr;
    vexium::LocationController* location = nullptr;

private:
    void BuildLocation() {
        locationObject = &world.CreateGameObject("Location");
        // Switched off before the controller is added, so the location is not active with its
        // config, points and area still missing.
        locationObject->SetActive(false);
        location = &locationObject->AddComponent<vexium::LocationController>();
        auto config = std::make_shared<vexium::LocationConfigSO>();
        config->locationType = vexium::LocationType::Labs;
        config->waveConfigs = setup.waves;
        // The config has to be attached for the manager to run this location; its waves come from
        // `setup`.
        location->locationConfig = config;
        engine::GameObject& center = world.CreateGameObject("Center", &locationObject->GetTransform());
        location->centerSpawnPoint = center.AddComponent<vexium::SpawnPoint>();
        for (const engine::Vector2 at : setup.spawnPoints) {
            engine::GameObject& point = world.CreateGameObject("SpawnPoint", &locationObject->GetTransform());
            point.GetTransform().SetPosition(engine::Vector3{at.x, at.y, 0.0f});
            // Every point is added, inside the area or not, so that choosing the usable ones is
            // left to the code under test.
            location->spawnPoints.emplace_back(point.AddComponent<vexium::SpawnPoint>());
        }
        const float h = setup.spawnAreaHalfSize;
        engine::GameObject& area = world.CreateGameObject("EnemySpawnArea", &locationObject->GetTransform());
        // The corners run round the square: with h = 8 from (-8, -8) through (8, -8) and (8, 8) to
        // (-8, 8).
        engine::PolygonCollider2D& polygon = area.AddComponent<engine::PolygonCollider2D>(
            std::vector<engine::Vector2>{{-h, -h}, {h, -h}, {h, h}, {-h, h}});
        // As a trigger the area only marks a region; a solid polygon would push against bodies
        // inside it.
        polygon.SetIsTrigger(true);
        location->enemySpawnArea = polygon;
    }
};

} // namespace rewards_test
