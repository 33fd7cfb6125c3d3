/*
 * Wires the run's rewards together from data files and the shared channels in GameAssets. At boot,
 * AddRunRewardServices configures the services already listed and appends new ones; for the
 * gameplay scene, BuildRunRewards assembles the spawn system that turns its templates into
 * pickups. The remaining functions hand other parts of the run a list or a callback built on
 * services found through ServicesContainer, and each copes with a service that is not installed.
 */
#include "rewards/RunRewardsScene.h"

#include "core/services/ServicesContainer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "hero/HeroActiveSessionLootService.h"
#include "rewards/ChestDroppableSO.h"
#include "rewards/DroppableCollectorConfigSo.h"
#include "rewards/DroppableCollectorService.h"
#include "rewards/DroppableSpawnSystem.h"
#include "rewards/DroppableTemplates.h"
#include "rewards/ExperienceSpawnService.h"
#include "rewards/ExperienceTemplatesConfigurationSo.h"
#include "rewards/ExperienceValuesConfigurationSo.h"
#include "rewards/LevelUpScreens.h"
#include "rewards/LocationLootContainerSo.h"
#include "rewards/LocationLootEnemiesDropLimitationSo.h"
#include "rewards/LocationLootRandomConfigSo.h"
#include "rewards/LootSpawnService.h"
#include "rewards/LootSpawnZoneRandomService.h"
#include "rewards/LuckyTrainFirstActivationService.h"
#include "rewards/LuckyTrainSessionControlService.h"
#include "rewards/LuckyTrainSpawnContainerSo.h"
#include "rewards/RandomLocationLootControlService.h"
#include "rewards/RewardsAssetLoader.h"

#include <memory>
#include <optional>
#include <string>

namespace vexium {

namespace {

// Turns an optional into shared ownership of an immutable table, with null standing for a table
// that could not be loaded. Setters below can therefore be given null.
template <class T> std::shared_ptr<const T> Shared(std::optional<T> loaded) {
    return loaded ? std::make_shared<const T>(std::move(*loaded)) : nullptr;
}

// Takes the path from the type itself, so a table type needs a kAssetPath to be loaded here.
// Nothing is cached: each call reads the file again and makes a separate object.
template <class T> std::shared_ptr<const T> Load(const engine::Resources& resources) {
    return Shared(LoadRewardsAsset<T>(resources, T::kAssetPath));
}

// Called once for the experience orbs and once for the other pickups, so both sets of templates
// are wired from the same fields. A channel that a template needs is added here, not at the two
// callers.
DroppableChannels Channels(const GameAssets& assets) {
    DroppableChannels channels;
    channels.gainCoins = assets.gainCoinsEvent;
    channels.gainHealth = assets.gainHealthEvent;
    channels.gainXp = assets.gainXpEvent;
    channels.worldText = assets.eventWorldText;
    channels.chestBreak = assets.chestBreakEvent;
    channels.run = assets.run;
    return channels;
}

// Puts the service on a new child object of the installer. It neither configures the service nor
// lists it: the caller does both with the returned reference.
template <class Service>
Service& AddService(engine::World& world, engine::GameObject& installerRoot, const char* name) {
    return world.CreateGameObject(name, &installerRoot.GetTransform()).AddComponent<Service>();
}

} // namespace

// Works in two passes: first it configures services that are already in the list, then it creates,
// configures and appends the others. The passes must stay apart, since appending may reallocate
// the vector and invalidate the reference the loop is holding.
void AddRunRewardServices(engine::World& world, engine::GameObject& installerRoot, const GameAssets& assets,
                          std::vector<engine::Ref<InstantService>>& services) {
    const engine::Resources& resources = world.Assets();
    for (const engine::Ref<InstantService>& service : services) {
        // The cast gives null for a service of another type and for an empty reference, so such
        // entries pass through the loop untouched. A service missing from the list is simply not
        // configured.
        if (auto* const collector = dynamic_cast<DroppableCollectorService*>(service.Get())) {
            collector->SetDroppableCollectorConfig(Load<DroppableCollectorConfigSo>(resources));
            collector->SetRunContext(assets.run);
        }
        if (auto* const schedule = dynamic_cast<LuckyTrainSessionControlService*>(service.Get())) {
            // The drop limitation table is loaded here and again for the random loot service
            // below, so the two services hold separate, read-only copies.
            schedule->SetConfigs(Load<LuckyTrainSpawnContainerSo>(resources),
                                 Load<LocationLootEnemiesDropLimitationSo>(resources));
            schedule->SetRunContext(assets.run);
        }
        if (auto* const firstRun = dynamic_cast<LuckyTrainFirstActivationService*>(service.Get())) {
            firstRun->SetLuckyTrainFirstRunConfig(Load<LuckyTrainFirstRunConfigSo>(resources));
        }
    }

    const DroppableChannels channels = Channels(assets);
    using Templates = ExperienceTemplatesConfigurationSo::TemplatesTable;
    // Unlike the other configurations this table is built in code, because its orbs need the live
    // channels. It is keyed by loot type, so a further type needs its own entry here.
    auto templates = std::make_shared<const ExperienceTemplatesConfigurationSo>(Templates({
        {ExperienceLootType::Low, DroppableTemplates::Orb(ExperienceLootType::Low, channels)},
        {ExperienceLootType::Medium, DroppableTemplates::Orb(ExperienceLootType::Medium, channels)},
        {ExperienceLootType::High, DroppableTemplates::Orb(ExperienceLootType::High, channels)},
    }));
    ExperienceSpawnService& experience =
        AddService<ExperienceSpawnService>(world, installerRoot, "ExperienceSpawnService");
    experience.SetConfigurations(Load<ExperienceValuesConfigurationSo>(resources), std::move(templates));

    LootSpawnZoneRandomService& zone =
        AddService<LootSpawnZoneRandomService>(world, installerRoot, "LootSpawnZoneRandomService");
    zone.SetLocationLootRandomConfig(Load<LocationLootRandomConfigSo>(resources));

    RandomLocationLootControlService& randomLoot = AddService<RandomLocationLootControlService>(
        world, installerRoot, "RandomLocationLootControlService");
    randomLoot.SetConfigs(Load<LocationLootContainerSo>(resources),
                          Load<LocationLootEnemiesDropLimitationSo>(resources));
    randomLoot.SetRunContext(assets.run);

    // List order is what counts for start-up, not the order of creation: LootSpawnService is
    // created last of these four but stands second. Keep a service behind those it fetches when
    // adding one.
    services.emplace_back(experience);
    services.emplace_back(AddService<LootSpawnService>(world, installerRoot, "LootSpawnService"));
    services.emplace_back(zone);
    services.emplace_back(randomLoot);
    // Gets the same list after the four above, so whatever it appends starts up behind them.
    AddLevelUpServices(world, installerRoot, assets, services);
}

void BuildRunRewards(engine::World& world, const GameAssets& assets, engine::GameObject& spawnTransform,
                     BigLuckyCase* bigLuckyCase) {
    const DroppableChannels channels = Channels(assets);
    DroppableSpawnSystem::Templates templates;
    templates.chest = DroppableTemplates::Chest(channels);
    templates.coin = DroppableTemplates::Coin(channels);
    templates.health = DroppableTemplates::Health(channels);
    templates.shard = DroppableTemplates::Shard(channels);
    templates.vexium = DroppableTemplates::Vexium(channels);
    // The one template here that takes no channels.
    templates.magnet = DroppableTemplates::Magnet();
    templates.luckyTrainCase = DroppableTemplates::LuckyTrainCase(channels);

    // Set up before it wakes, so it listens to its channels from its first enable.
    engine::GameObject& root = world.CreateGameObject("DroppableSpawnSystem");
    root.SetActive(false);
    DroppableSpawnSystem& spawnSystem = root.AddComponent<DroppableSpawnSystem>();
    spawnSystem.SetTemplates(std::move(templates));
    spawnSystem.SetSpawnTransform(spawnTransform);
    // The chest break channel is also among those the templates were given, so a break raised
    // through it by a pickup reaches this system.
    spawnSystem.SetChannels(assets.enemyDied, assets.chestBreakEvent);
    spawnSystem.SetChestDroppableSO(Load<ChestDroppableSO>(world.Assets()));
    spawnSystem.SetEnemyLoot(LoadEnemyLootAssets(world.Assets(), assets));
    spawnSystem.SetBigLuckyCase(bigLuckyCase);
    spawnSystem.SetRunContext(assets.run);
    root.SetActive(true);
}

// Reads the preset loot on every call, once for the spawn system and once for the enemies' hooks,
// so the two do not share one library object. A library that fails to load leaves presetLoot null
// while the coins channel and the run are still filled in.
EnemyLootAssets LoadEnemyLootAssets(const engine::Resources& resources, const GameAssets& assets) {
    EnemyLootAssets loot;
    loot.presetLoot = Load<PresetLootLibrary>(resources);
    loot.gainCoins = assets.gainCoinsEvent;
    loot.run = assets.run;
    return loot;
}

// Looks the loot service up once, at the time of the call, so it has to run after the services are
// registered. Called earlier, it returns hooks whose dropHeart stays unset, while the loot parts
// are there either way.
EnemyLootHooks EnemyLootOfTheRun(const engine::Resources& resources, const GameAssets& assets) {
    EnemyLootHooks hooks;
    hooks.lootParts = EnemyLootParts(LoadEnemyLootAssets(resources, assets));
    if (LootSpawnService* const service = ServicesContainer::GetService<LootSpawnService>()) {
        // Holds a reference that is resolved again at each drop, not a raw pointer, because the
        // hook may be kept longer than the service lives. When it no longer resolves, the heart is
        // skipped.
        hooks.dropHeart = [loot = engine::Ref<LootSpawnService>(service)](engine::Vector2 at,
                                                                          int healAmount) {
            if (LootSpawnService* const drops = loot.Get()) {
                drops->SpawnHealth(at, healAmount);
            }
        };
    }
    return hooks;
}

// A service that is not installed leaves no gap, so a position does not identify a service:
// without the lucky train's schedule, the collector moves from index 2 to index 1.
std::vector<engine::Ref<engine::Component>> RunSessionServices() {
    std::vector<engine::Ref<engine::Component>> services;
    if (HeroActiveSessionLootService* const ledger =
            ServicesContainer::GetService<HeroActiveSessionLootService>()) {
        services.emplace_back(*ledger);
    }
    if (LuckyTrainSessionControlService* const luckyTrain =
            ServicesContainer::GetService<LuckyTrainSessionControlService>()) {
        services.emplace_back(*luckyTrain);
    }
    if (DroppableCollectorService* const collector =
            ServicesContainer::GetService<DroppableCollectorService>()) {
        services.emplace_back(*collector);
    }
    return services;
}

// The callback captures nothing and looks the collector up each time it is called. It can
// therefore be made before the collector is installed and kept across a change of collector.
std::function<void()> SweepRunDroppables() {
    return [] {
        if (DroppableCollectorService* const collector =
                ServicesContainer::GetService<DroppableCollectorService>()) {
            collector->CollectAllDroppables();
        }
    };
}

} // namespace vexium
