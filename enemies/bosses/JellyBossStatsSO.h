#pragma once

#include "enemies/shared/EnemyConfig.h"
#include "enemies/shared/LocationEnemiesParamsModifiers.h"
#include "engine/math/Vector.h"
#include "engine/persist/JsonValue.h"

#include <memory>
#include <vector>

namespace vexium {

// Jelly's tuning: how often it summons, how long its shield stays, which minion each quarter of
// its health calls and how strong the minions are.
struct JellyBossStatsSO {
    // The minion entries a health quarter needs: from the top quarter down.
    static constexpr std::size_t QuarterCount = 4;

    // Seconds of one summoning cycle.
    float spawnCooldown = 10.0f;
    // Sets how long the shield stays: from the minions' call until this less 0.8 s has passed.
    float shieldDuration = 3.0f;
    // Index 0 for the top quarter of the health to index 3 for the lowest.
    std::vector<std::shared_ptr<const EnemyConfig>> enemyTypes;
    // Every minion's health and damage multipliers.
    std::shared_ptr<const LocationEnemiesParamsModifiers> locationEnemiesParamsModifiers =
        std::make_shared<const LocationEnemiesParamsModifiers>();
    // Where the minions appear, round the boss (world units from its centre); one per point.
    std::vector<engine::Vector2> spawnPoints;

    float SpawnCooldown() const { return spawnCooldown; }
    float ShieldDuration() const { return shieldDuration; }
    const std::vector<std::shared_ptr<const EnemyConfig>>& EnemyTypes() const { return enemyTypes; }
    const std::shared_ptr<const LocationEnemiesParamsModifiers>& LocationEnemiesParamsModifiersOf() const {
        return locationEnemiesParamsModifiers;
    }

    // The kind's "jelly" section. The shield lasts at least its 1 s of smoke and fits in the cycle;
    // there are four minion entries at least. Throws std::exception for an unsound section.
    static JellyBossStatsSO FromJson(const engine::JsonValue& root);
};

} // namespace vexium
