#pragma once

#include "core/collections/GenericDictionary.h"
#include "core/services/InstantService.h"
#include "core/types/EnemyType.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "flow/run/RunContext.h"
#include "hero/LootRewardType.h"
#include "rewards/LocationLootConfigSo.h"
#include "rewards/LocationLootContainerSo.h"
#include "rewards/LocationLootEnemiesDropLimitationSo.h"
#include "rewards/RandomLootDropUnit.h"

#include <memory>
#include <set>
#include <utility>

namespace vexium {

class LocationConfigSO;
class LootSpawnService;
class LootSpawnZoneRandomService;

// The random loot of a run: at every game start the location's budget is drawn (how many drops
// share each loot kind's amount) and spread at random over the deaths of the eligible enemy kinds
// in the normal game mode. Each eligible death wins each kind's drop with the chance drops ÷
// eligible enemies of the location's waves, until that kind's drops are out; a run may end below
// its budget. The budget is dropped at game finished.
class RandomLocationLootControlService : public InstantService {
public:
    using DropsTable = GenericDictionary<LootRewardType, RandomLootDropUnit>;

    // Once: fetches the spawn services (installed before this one), takes the eligible kinds and
    // follows the run's start and finish.
    void InitializeService() override;

    // The loot of one eligible death at its place; nothing while no budget is active.
    void SpawnRandomLoot(EnemyType type, engine::Vector2 position);
    // One pickup of the kind, straight to the droppable spawn system.
    void DropLoot(LootRewardType kind, engine::Vector2 position, int amount);
    bool IsEnemyRandomDropAvailable(EnemyType type) const { return enemiesLimitationHashSet_.contains(type); }
    void ActivateLootControlSession();
    void DeactivateLootControlSession();

    bool Activated() const { return activated_; }
    const DropsTable& LootDropsCountDict() const { return lootDropsCountDict_; }

    // Scene set-up, before the installation.
    void SetConfigs(std::shared_ptr<const LocationLootContainerSo> locationLootContainer,
                    std::shared_ptr<const LocationLootEnemiesDropLimitationSo> enemiesDropLimitation) {
        locationLootContainerSo_ = std::move(locationLootContainer);
        enemiesDropLimitation_ = std::move(enemiesDropLimitation);
    }

    // The run in progress, whose location it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    void OnDestroy() override;

private:
    void InitializeSessionInformation();
    int CalculateLocationEnemiesCount() const;
    void TrySpawnReward(LootRewardType kind, RandomLootDropUnit& unit, engine::Vector2 position);

    std::shared_ptr<const LocationLootContainerSo> locationLootContainerSo_;
    std::shared_ptr<const LocationLootEnemiesDropLimitationSo> enemiesDropLimitation_;
    DropsTable lootDropsCountDict_;
    std::set<EnemyType> enemiesLimitationHashSet_;
    engine::Ref<LootSpawnService> lootSpawnService_;
    engine::Ref<LootSpawnZoneRandomService> spawnZoneRandomService_;
    std::shared_ptr<const LocationLootConfigSo> locationLootConfig_;
    std::shared_ptr<const LocationConfigSO> activeLocationConfig_;
    bool activated_ = false;
    bool initialized_ = false;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
