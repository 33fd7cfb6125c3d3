/*
 * Builds Jelly's tuning from its section and checks the limits that the summoning routine counts
 * on. The shield's duration has to lie between 1 s and the cooldown, or one of the routine's waits
 * would turn negative.
 */
#include "enemies/bosses/JellyBossStatsSO.h"

#include "core/utilities/JsonEnumField.h"
#include "core/utilities/JsonVector.h"
#include "enemies/bosses/BossStatsFields.h"

#include <string>

namespace vexium {

JellyBossStatsSO JellyBossStatsSO::FromJson(const engine::JsonValue& root) {
    using namespace boss_stats_fields;
    JellyBossStatsSO stats;
    stats.spawnCooldown = Positive(root, "spawnCooldown");
    stats.shieldDuration = NotNegative(root, "shieldDuration");
    if (stats.shieldDuration < 1.0f) {
        root["shieldDuration"].Fail("must be 1 s or more: the shield outlasts the summoning's smoke");
    }
    if (stats.shieldDuration > stats.spawnCooldown) {
        root["shieldDuration"].Fail("must not be longer than spawnCooldown");
    }
    for (const engine::JsonValue& entry : root["enemyTypes"].Elements()) {
        EnemyConfig config;
        config.type = JsonEnumField<EnemyType>(entry["type"]);
        // Fixed at one, as the boss spawns a single minion per point whatever the entry says.
        config.count = 1;
        stats.enemyTypes.push_back(std::make_shared<const EnemyConfig>(config));
    }
    // Entries past the fourth are accepted, but the health check picks no index above 3.
    if (stats.enemyTypes.size() < QuarterCount) {
        root["enemyTypes"].Fail("needs " + std::to_string(QuarterCount) + " entries, one per health quarter");
    }
    const engine::JsonValue modifiers = root["locationEnemiesParamsModifiers"];
    stats.locationEnemiesParamsModifiers = std::make_shared<const LocationEnemiesParamsModifiers>(
        NotNegative(modifiers, "hpModifier"), NotNegative(modifiers, "damageModifier"));
    // No minimum is checked here: with no points, Jelly still raises its shield but calls nobody.
    for (const engine::JsonValue& point : root["spawnPoints"].Elements()) {
        stats.spawnPoints.push_back(ReadVector2(point));
    }
    return stats;
}

} // namespace vexium
