/*
 * Wires up enemy spawning for two scenes. One function creates the boot scene's services under the
 * installer and lists them in the order they depend on each other; the other fills a gameplay
 * scene's spawner with channels, tuning and templates. Both pass on the shared run context,
 * through which the current run's objects are reached. The spawner's set-up belongs before its
 * pools are built, since the pools are made from what is handed over here.
 */
#include "enemies/spawning/EnemySpawnScene.h"

#include "enemies/EnemyPrefabFactory.h"
#include "enemies/EnemyTemplateLibrary.h"
#include "enemies/PuddleStats.h"
#include "enemies/PuddleTemplate.h"
#include "enemies/bosses/BossFenceAssets.h"
#include "enemies/bosses/BossFenceEnemiesService.h"
#include "enemies/bosses/BossFenceService.h"
#include "enemies/spawning/EnemiesSpawnSystemDistributionService.h"
#include "enemies/spawning/EnemySpawnMark.h"
#include "enemies/spawning/EnemySpawnService.h"
#include "enemies/spawning/EnemySpawnSystem.h"
#include "enemies/spawning/EnemySpawnSystemSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <memory>
#include <utility>

namespace vexium {

void AddEnemySpawnServices(engine::World& world, engine::GameObject& installerRoot,
                           std::vector<engine::Ref<InstantService>>& services,
                           const std::shared_ptr<const RunContext>& run) {
    EnemiesSpawnSystemDistributionService& distribution =
        world.CreateGameObject("EnemiesSpawnSystemDistributionService", &installerRoot.GetTransform())
            .AddComponent<EnemiesSpawnSystemDistributionService>();
    distribution.SetDistributionConfig(std::make_shared<const EnemiesSpawnSystemDistributionConfigSo>(
        EnemiesSpawnSystemDistributionConfigSo::Load(world.Assets())));
    distribution.SetRunContext(run);
    services.emplace_back(distribution);
    // Loaded once for both fence services, so they work from the same config; the visual goes to
    // the first alone.
    const BossFenceAssets fence = BossFenceAssets::Load(world.Assets());
    BossFenceService& fences = world.CreateGameObject("BossFenceService", &installerRoot.GetTransform())
                                   .AddComponent<BossFenceService>();
    fences.SetConfigs(fence.config, fence.visual);
    fences.SetRunContext(run);
    services.emplace_back(fences);
    BossFenceEnemiesService& fenced =
        world.CreateGameObject("BossFenceEnemiesService", &installerRoot.GetTransform())
            .AddComponent<BossFenceEnemiesService>();
    fenced.SetConfig(fence.config);
    fenced.SetRunContext(run);
    services.emplace_back(fenced);
    // Comes last because its InitializeService fetches the three services above from the
    // container.
    EnemySpawnService& spawns = world.CreateGameObject("EnemySpawnService", &installerRoot.GetTransform())
                                    .AddComponent<EnemySpawnService>();
    spawns.SetRunContext(run);
    services.emplace_back(spawns);
}

void SetUpEnemySpawnSystem(EnemySpawnSystem& spawner, engine::World& world, const GameAssets& assets,
                           engine::Transform& spawnTransform, EnemyLootHooks loot) {
    EnemySpawnSystem::Channels channels;
    channels.textOnScreen = assets.textOnScreen;
    channels.enemyDied = assets.enemyDied;
    channels.cameraShake = assets.cameraShake;
    channels.bossBarEvent = assets.bossBarEvent;
    spawner.SetChannels(std::move(channels));
    spawner.SetRunContext(assets.run);
    // Moves only the heart hook out of loot; lootParts is untouched by this and is taken further
    // down.
    spawner.SetHeartDrop(std::move(loot.dropHeart));

    const EnemySpawnSystemSettings settings = EnemySpawnSystemSettings::Load(world.Assets());
    // Four plain ints in a row, the boss pair first and then the mini-boss pair, so a swap would
    // compile unnoticed.
    spawner.SetDivisions(settings.dividorDivision, settings.maxDivision, settings.miniBossDivision,
                         settings.miniBossMaxDivision);
    spawner.SetCameraShakeConfigs(settings.cameraShakeConfig1, settings.cameraShakeConfig2);
    spawner.SetSpawnTransform(spawnTransform);
    spawner.SetSpawnMarkTemplate(EnemySpawnMark::Template());
    const PuddleStats puddles = PuddleStats::Load(world.Assets());
    spawner.SetPuddleTemplates(PuddleTemplate::Puddle(puddles.puddle),
                               PuddleTemplate::MegaPuddle(puddles.megaPuddle));

    const EnemyTemplateLibrary library = EnemyTemplateLibrary::Load(world.Assets());
    EnemyChannels enemyChannels;
    // The same channel the spawner was given above. The spawner lowers its enemy counts by
    // listening to it, so the two must stay the same one.
    enemyChannels.enemyDied = assets.enemyDied;
    enemyChannels.eventWorldText = assets.eventWorldText;
    enemyChannels.bossBarEvent = assets.bossBarEvent;
    enemyChannels.cameraShake = assets.cameraShake;
    enemyChannels.run = assets.run;
    // Held in a local because every Make in the loop needs it; moving it into the first call would
    // leave the later kinds without loot parts.
    const EnemyPrefabFactory::PartsHook lootParts = std::move(loot.lootParts);
    EnemySpawnSystem::EnemiesTemplates templates;
    GenericDictionary<EnemyType, EnemySpawnSystem::EnemyRank> ranks;
    std::vector<EnemyPoolRow> pools;
    // Walks the enum's name table, so the pool rows come out in that table's order. A kind with no
    // template is left out of the templates, the ranks and the rows alike, which keeps the three
    // covering the same kinds.
    for (const EnumNameEntry<EnemyType>& kind : EnumNames<EnemyType>::entries) {
        if (const EnemyTemplate* const found = library.Find(kind.value)) {
            templates.Set(kind.value, EnemyPrefabFactory::Make(*found, enemyChannels, lootParts));
            ranks.Set(kind.value, EnemySpawnSystem::EnemyRank{found->isBoss, found->isMiniBoss});
            // Relies on a found template having a pool row. The row is copied, as the library
            // lasts only until this function returns.
            pools.push_back(*found->pool);
        }
    }
    spawner.SetEnemiesTemplates(std::move(templates));
    spawner.SetPoolRows(std::move(pools));
    spawner.SetEnemiesRanks(std::move(ranks));
}

} // namespace vexium
