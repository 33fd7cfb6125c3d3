/*
 * Spreads a location's random loot over the enemy deaths of a run. InitializeService hooks the
 * session handlers to the run's start and finish; the start handler counts the eligible enemies
 * and turns each loot kind into a drop limit, a chance and an amount per drop. From then on
 * SpawnRandomLoot tries each kind at each eligible death and keeps the running count in the same
 * table. The count and the deaths share one eligibility test, so the chance fits the deaths that
 * are rolled.
 */
#include "rewards/RandomLocationLootControlService.h"

#include "core/services/ServicesContainer.h"
#include "core/utilities/DebugExtensions.h"
#include "core/utilities/EnumExtensions.h"
#include "enemies/shared/LocationConfigSO.h"
#include "enemies/shared/LocationController.h"
#include "engine/core/World.h"
#include "flow/run/RunLifecycle.h"
#include "rewards/DroppableSpawnSystem.h"
#include "rewards/LootSpawnService.h"
#include "rewards/LootSpawnZoneRandomService.h"

#include <algorithm>

namespace vexium {

void RandomLocationLootControlService::InitializeService() {
    // Without this guard a second call would register both handlers again, and one game start
    // could draw the budget twice.
    if (initialized_) {
        return;
    }
    initialized_ = true;
    lootSpawnService_ = ServicesContainer::GetService<LootSpawnService>();
    spawnZoneRandomService_ = ServicesContainer::GetService<LootSpawnZoneRandomService>();
    // Without a limitation list the set stays empty, and no enemy kind is eligible.
    if (enemiesDropLimitation_) {
        const std::vector<EnemyType>& listed = enemiesDropLimitation_->EnemiesLimitationList();
        // Only the real kinds, numbered from 0: Undefined never drops random loot.
        for (const EnumNameEntry<EnemyType>& kind : EnumNames<EnemyType>::entries) {
            if (kind.value != EnemyType::Undefined &&
                std::find(listed.begin(), listed.end(), kind.value) != listed.end()) {
                enemiesLimitationHashSet_.insert(kind.value);
            }
        }
    }
    RunLifecycle::Current().GameStartEvent.AddListener(
        this, &RandomLocationLootControlService::ActivateLootControlSession);
    RunLifecycle::Current().GameFinishedEvent.AddListener(
        this, &RandomLocationLootControlService::DeactivateLootControlSession);
}

void RandomLocationLootControlService::OnDestroy() {
    RunLifecycle::Current().GameStartEvent.RemoveListener(
        this, &RandomLocationLootControlService::ActivateLootControlSession);
    RunLifecycle::Current().GameFinishedEvent.RemoveListener(
        this, &RandomLocationLootControlService::DeactivateLootControlSession);
}

void RandomLocationLootControlService::ActivateLootControlSession() {
    const RunContext* const run = run_.get();
    const LocationController* const location = run != nullptr ? run->location.Get() : nullptr;
    if (location == nullptr || !location->locationConfig) {
        return;
    }
    activeLocationConfig_ = location->locationConfig;
    spawnZoneRandomService_ = ServicesContainer::GetService<LootSpawnZoneRandomService>();
    const LocationType type = activeLocationConfig_->AttachedLocationType();
    const std::shared_ptr<const LocationLootConfigSo>* const config =
        locationLootContainerSo_ ? locationLootContainerSo_->locationLootConfigs.Find(type) : nullptr;
    if (config == nullptr) {
        DebugExtensions::DebugMessage("Don't have a " + EnumExtensions::NameOf(type) + " random loot config!",
                                      DebugExtensions::MessageType::Error);
        return;
    }
    locationLootConfig_ = *config;
    // The budget is filled before the flag goes up. When no eligible enemy is found the table
    // stays empty and the session still becomes active, so SpawnRandomLoot simply has nothing to
    // loop over.
    InitializeSessionInformation();
    activated_ = true;
}

// Sums the planned wave counts, not living enemies: entries of 30 eligible, 10 ineligible and 20
// eligible enemies give 50. activeLocationConfig_ must be set first.
int RandomLocationLootControlService::CalculateLocationEnemiesCount() const {
    int count = 0;
    for (const WaveConfigs& wave : activeLocationConfig_->waveConfigs) {
        for (const EnemyConfig& entry : wave.enemyConfigs) {
            if (IsEnemyRandomDropAvailable(entry.type)) {
                count += entry.count;
            }
        }
    }
    return count;
}

void RandomLocationLootControlService::InitializeSessionInformation() {
    lootDropsCountDict_.Clear();
    const int eligible = CalculateLocationEnemiesCount();
    // This also keeps the division by the eligible count below away from zero.
    if (eligible <= 0) {
        DebugExtensions::DebugMessage("Enemies count is less or equal to 0!!!",
                                      DebugExtensions::MessageType::Warning);
        return;
    }
    engine::Random& random = GetWorld().Rng();
    for (const LootRewardType kind : locationLootConfig_->LootRewardsKeys()) {
        const LocationLootRewardUnit& unit = locationLootConfig_->lootRewardsDict[kind];
        // The table was refused at load when it could give a count below 1.
        const int dropTimes = random.Range(unit.minDropTimes, unit.maxDropTimes + 1);
        // 5 drops over 200 eligible enemies give a chance of 0.025; 30 drops over 20 enemies would
        // give 1.5, which is clamped to 1.
        const float chance =
            std::clamp(static_cast<float>(dropTimes) / static_cast<float>(eligible), 0.0f, 1.0f);
        // The cast cuts off the fraction: a reward of 100 in 3 drops gives 33 each, 99 in all.
        const int amount =
            static_cast<int>(static_cast<float>(unit.RewardAmount()) / static_cast<float>(dropTimes));
        lootDropsCountDict_.Add(kind, RandomLootDropUnit(dropTimes, chance, amount));
    }
}

void RandomLocationLootControlService::SpawnRandomLoot(EnemyType type, engine::Vector2 position) {
    if (!activated_ || !IsEnemyRandomDropAvailable(type)) {
        return;
    }
    for (const LootRewardType kind : lootDropsCountDict_.Keys()) {
        LootSpawnZoneRandomService* const zone = spawnZoneRandomService_.Get();
        // The point is taken for each kind before its roll, even when nothing drops.
        const engine::Vector2 point = zone != nullptr ? zone->GetRandomDropPosition(position) : position;
        // TrySpawnReward raises the count on this copy; without the Set after it, the drop limit
        // would never be reached.
        RandomLootDropUnit unit = lootDropsCountDict_[kind];
        TrySpawnReward(kind, unit, point);
        lootDropsCountDict_.Set(kind, unit);
    }
}

void RandomLocationLootControlService::TrySpawnReward(LootRewardType kind, RandomLootDropUnit& unit,
                                                      engine::Vector2 position) {
    // The limit is tested before the roll, so a kind that is used up draws no random number here.
    if (unit.dropsCount >= unit.maxDropsCount) {
        return;
    }
    if (GetWorld().Rng().Value() <= unit.dropChance) {
        unit.IncreaseDropsCount();
        DropLoot(kind, position, unit.dropAmount);
    }
}

void RandomLocationLootControlService::DropLoot(LootRewardType kind, engine::Vector2 position, int amount) {
    // The spawn service is used only to reach its connected system; when either is absent, nothing
    // is dropped and no message is logged.
    const LootSpawnService* const spawn = lootSpawnService_.Get();
    DroppableSpawnSystem* const system = spawn != nullptr ? spawn->ConnectedSystem() : nullptr;
    if (system == nullptr) {
        return;
    }
    switch (kind) {
    case LootRewardType::Gold:
        system->SpawnCoin(position, amount);
        break;
    case LootRewardType::Vexium:
        system->SpawnVexium(position, amount);
        break;
    case LootRewardType::Shards:
        system->SpawnShards(position, amount);
        break;
    case LootRewardType::LuckyTrain:
        system->SpawnLuckyTrainCase(position, amount);
        break;
    case LootRewardType::Magnet:
        system->SpawnMagnet(position);
        break;
    case LootRewardType::Health:
        system->SpawnHealth(position, amount);
        break;
    case LootRewardType::Experience:
        // Refused with the budget table when it is read; the kind-specific drops never ask for it.
        DebugExtensions::DebugMessage("Random loot cannot drop experience",
                                      DebugExtensions::MessageType::Error);
        break;
    }
}

void RandomLocationLootControlService::DeactivateLootControlSession() {
    // Lowering the flag stops SpawnRandomLoot at once. The location and loot configs stay set
    // until a later start replaces them.
    activated_ = false;
    lootDropsCountDict_.Clear();
}

} // namespace vexium
