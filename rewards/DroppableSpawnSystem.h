#pragma once

#include "core/channels/EventChestBreak.h"
#include "core/channels/EventEnemyDied.h"
#include "core/channels/EventEnemyDiedConfig.h"
#include "core/types/ExperienceLootType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "flow/run/RunContext.h"
#include "rewards/BigLuckyCase.h"
#include "rewards/ChestDroppable.h"
#include "rewards/ChestDroppableSO.h"
#include "rewards/CoinDroppable.h"
#include "rewards/DroppablePool.h"
#include "rewards/EnemyLootParts.h"
#include "rewards/HealthDroppable.h"
#include "rewards/LuckyTrainCaseControlDroppable.h"
#include "rewards/MagnetDroppable.h"
#include "rewards/ShardDroppable.h"
#include "rewards/VexiumDroppable.h"
#include "rewards/XpDroppable.h"

#include <memory>
#include <utility>
#include <vector>

namespace vexium {

class DroppableCollectorService;
class ExperienceSpawnService;
class GameplayStatsController;
class LocationConfigSO;

// The run's pickups in the world: it owns the pools of every pickup kind and places them. Every
// killed enemy leaves one experience orb here; in the normal game mode a breakable chest appears
// on a timer, and a broken chest drops a coin and a shard; everything else (the loot decisions,
// the wave hearts, the lucky cases) asks through the loot spawn service. At the end of a run the
// chests, lucky cases and orbs go home and the idle chests, coins, health pickups and magnets are
// destroyed.
class DroppableSpawnSystem : public engine::Component {
public:
    struct Templates {
        engine::Prefab chest;
        engine::Prefab coin;
        engine::Prefab health;
        engine::Prefab shard;
        engine::Prefab vexium;
        engine::Prefab magnet;
        engine::Prefab luckyTrainCase;
    };

    static constexpr float ChestHopOffset = 0.2f;

    // Scene set-up.
    void SetTemplates(Templates templates) { templates_ = std::move(templates); }
    // The parent of every pickup the pools make; the run's clean-up switches its children off.
    void SetSpawnTransform(engine::GameObject& spawnTransform) { spawnTransform_ = spawnTransform; }
    void SetChannels(std::shared_ptr<EventEnemyDied> enemyDied, std::shared_ptr<EventChestBreak> chestBreak) {
        enemyDied_ = std::move(enemyDied);
        chestBreak_ = std::move(chestBreak);
    }
    void SetChestDroppableSO(std::shared_ptr<const ChestDroppableSO> chest) {
        chestDroppableSO_ = std::move(chest);
    }
    void SetEnemyLoot(EnemyLootAssets enemyLoot) { enemyLoot_ = std::move(enemyLoot); }
    // The run's lucky-case screen, which every dropped case opens.
    void SetBigLuckyCase(BigLuckyCase* bigLuckyCase) { bigLuckyCase_.Reset(bigLuckyCase); }

    // An amount of experience split into orbs, each worth its size's value, hopping in place when asked.
    void SpawnXp(engine::Vector2 position, int xpAmount, bool hasJump);
    // One orb of that size, raised by the run's experience-drop bonus.
    void SpawnXp(engine::Vector2 position, ExperienceLootType type);
    void SpawnCoin(engine::Vector2 position, int coinsAmount);
    void SpawnVexium(engine::Vector2 position, int vexiumAmount);
    void SpawnShards(engine::Vector2 position, int shardsAmount);
    // A lucky case with that many prizes, hopping in place; none when no augment could be won.
    void SpawnLuckyTrainCase(engine::Vector2 position, int augmentsToGet);
    void SpawnHealth(engine::Vector2 position, int healAmount);
    void SpawnMagnet(engine::Vector2 position);

    // What the run's enemies are made with for their loot: the death channel it listens to, and
    // the loot parts of their templates (EnemyLootParts).
    const std::shared_ptr<EventEnemyDied>& EnemyDiedChannel() const { return enemyDied_; }
    const EnemyLootAssets& EnemyLoot() const { return enemyLoot_; }

    // Pickups out of their pools now, for the run's checks.
    std::vector<ChestDroppable*> ChestsOut() const;
    std::vector<CoinDroppable*> CoinsOut() const;
    std::vector<ShardDroppable*> ShardsOut() const;
    std::vector<HealthDroppable*> HealthOut() const;
    std::vector<MagnetDroppable*> MagnetsOut() const;
    std::vector<VexiumDroppable*> VexiumOut() const;
    std::vector<LuckyTrainCaseControlDroppable*> LuckyCasesOut() const;
    // Idle pickups kept by the pools.
    std::size_t IdleChests() const;
    std::size_t IdleCoins() const;

    // The run in progress, whose location and numbers it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    // Fetches the services, builds the pools and connects itself to the loot spawn service.
    void Start() override;
    // Follows the run's start and finish, enemy deaths and chest breaks while enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGameStart();
    void OnGameFinished();
    void EnemyDied(const void* sender, const EventEnemyDiedConfig& e);
    void ChestBreak(const void* sender, const engine::Ref<engine::GameObject>& chest);
    engine::Routine SpawnChestRoutine();
    void SpawnChest();
    void BuildPools();
    template <class T> std::unique_ptr<DroppablePool<T>> CollectablePool(const engine::Prefab& prefab);
    template <class T> std::unique_ptr<DroppablePool<T>> PlainPool(const engine::Prefab& prefab);

    Templates templates_;
    engine::Ref<engine::GameObject> spawnTransform_;
    std::shared_ptr<EventEnemyDied> enemyDied_;
    std::shared_ptr<EventChestBreak> chestBreak_;
    std::shared_ptr<const ChestDroppableSO> chestDroppableSO_;
    EnemyLootAssets enemyLoot_;
    std::unique_ptr<DroppablePool<ChestDroppable>> chestDroppablePool_;
    std::unique_ptr<DroppablePool<CoinDroppable>> coinDroppablePool_;
    std::unique_ptr<DroppablePool<HealthDroppable>> healthDroppablePool_;
    std::unique_ptr<DroppablePool<ShardDroppable>> shardDroppablePool_;
    std::unique_ptr<DroppablePool<VexiumDroppable>> vexiumDroppablePool_;
    std::unique_ptr<DroppablePool<LuckyTrainCaseControlDroppable>> luckyTrainCaseDroppablePool_;
    std::unique_ptr<DroppablePool<MagnetDroppable>> magnetDroppablePool_;
    engine::Ref<BigLuckyCase> bigLuckyCase_;
    engine::Ref<ExperienceSpawnService> experienceSpawnService_;
    engine::Ref<DroppableCollectorService> droppableCollectorService_;
    // Chests and lucky cases handed out and not yet back.
    std::vector<std::pair<engine::Ref<engine::Component>, IDroppable*>> spawnedDroppables_;
    std::vector<XpDroppable*> xpDroppablesCacheList_;
    engine::RoutineHandle chestSpawnRoutine_;
    std::shared_ptr<const LocationConfigSO> locationConfig_;
    engine::Ref<engine::Collider2D> spawnAreaCollider_;
    engine::Ref<GameplayStatsController> statsController_;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
