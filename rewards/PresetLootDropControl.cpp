/*
 * Drops an enemy's preset loot where it stands. Initialize finds the services and picks the one
 * table for the current location; SpawnDrop then walks that table, draws an amount and a point for
 * each loot kind, and SpawnLoot hands them to the matching spawn call. The table pointer doubles
 * as a ready flag: while it is null, SpawnDrop returns without drawing anything.
 */
#include "rewards/PresetLootDropControl.h"

#include "core/services/ServicesContainer.h"
#include "core/utilities/CustomUtilities.h"
#include "core/utilities/EnumExtensions.h"
#include "enemies/shared/EnemyConfig.h"
#include "enemies/shared/LocationConfigSO.h"
#include "enemies/shared/LocationController.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "rewards/LootSpawnService.h"
#include "rewards/LootSpawnZoneRandomService.h"

#include <algorithm>

namespace vexium {

namespace {

bool IsGoldenGreno(EnemyType type) {
    return CustomUtilities::In(
        type, {EnemyType::GoldenGrenoGold, EnemyType::GoldenGrenoLuckyTrain, EnemyType::GoldenGrenoShards});
}

} // namespace

void PresetLootDropControl::Initialize() {
    if (initialized_) {
        return;
    }
    // Set before the checks below, so a call that finds no run, location config or container is
    // not retried: the run context and the container must be in place before the first Initialize.
    initialized_ = true;
    lootSpawnService_ = ServicesContainer::GetService<LootSpawnService>();
    spawnZoneRandomService_ = ServicesContainer::GetService<LootSpawnZoneRandomService>();
    const RunContext* const run = run_.get();
    const LocationController* const location = run != nullptr ? run->location.Get() : nullptr;
    if (location == nullptr || !location->locationConfig || !presetLootContainer_) {
        engine::Log::Warning("Preset loot: " + GetGameObject().Name() +
                             " was made outside a run and drops nothing");
        return;
    }
    // Every container names every location (checked when the table is read).
    activeLootInformation_ =
        presetLootContainer_->lootInfoDict[location->locationConfig->AttachedLocationType()];
}

void PresetLootDropControl::SpawnDrop(const std::shared_ptr<const EnemyConfig>& enemyConfig) {
    if (!initialized_ || !activeLootInformation_) {
        return;
    }
    const engine::Vector3 at = GetTransform().Position();
    const engine::Vector2 from{at.x, at.y};
    engine::Random& random = GetWorld().Rng();
    for (const LootRewardType kind : activeLootInformation_->LootKeysCollection()) {
        const LootRewardUnit& unit = activeLootInformation_->lootRewardsDict[kind];
        int amount = random.Range(unit.minAmount, unit.maxAmount);
        LootSpawnZoneRandomService* const zone = spawnZoneRandomService_.Get();
        const engine::Vector2 point = zone != nullptr ? zone->GetRandomDropPosition(from) : from;
        // For these kinds the amount drawn from the table is replaced, for each loot kind in it,
        // by one from the spawn entry. A minimum below 1 is raised to 1: minRewardCount 0 and
        // maxRewardCount 5 give Range(1, 6). A null config keeps the table's amount.
        if (enemyConfig && IsGoldenGreno(enemyConfig->type)) {
            amount = random.Range(std::max(enemyConfig->minRewardCount, 1), enemyConfig->maxRewardCount + 1);
        }
        SpawnLoot(kind, point, amount);
    }
}

void PresetLootDropControl::SpawnLoot(LootRewardType kind, engine::Vector2 position, int amount) {
    LootSpawnService* const spawn = lootSpawnService_.Get();
    if (spawn == nullptr) {
        return;
    }
    switch (kind) {
    case LootRewardType::Gold:
        spawn->SpawnCoin(position, amount);
        break;
    case LootRewardType::Vexium:
        spawn->SpawnVexium(position, amount);
        break;
    case LootRewardType::Shards:
        spawn->SpawnShards(position, amount);
        break;
    case LootRewardType::Experience:
        spawn->SpawnXp(position, amount, false);
        break;
    case LootRewardType::LuckyTrain:
        spawn->SpawnLuckyTrainCase(position, amount);
        break;
    // A magnet carries no amount, so the one drawn for it is not used.
    case LootRewardType::Magnet:
        spawn->SpawnMagnet(position);
        break;
    case LootRewardType::Health:
        // A preset table's health entry drops nothing.
        break;
    }
}

} // namespace vexium
