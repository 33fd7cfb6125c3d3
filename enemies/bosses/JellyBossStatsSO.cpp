#include "enemies/bosses/JellyBossStatsSO.h"

#include "core/utilities/JsonEnumField.h"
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
        config.count = 1;
        stats.enemyTypes.push_back(std::make_shared<const EnemyConfig>(config));
    }
    if (stats.enemyTypes.size() < QuarterCount) {
        root["enemyTypes"].Fail("needs " + std::to_string(QuarterCount) + " entries, one per health quarter");
    }
    const engine::JsonValue modifiers = root["locationEnemiesParamsModifiers"];
    stats.locationEnemiesParamsModifiers = std::make_shared<const LocationEnemiesParamsModifiers>(
        NotNegative(modifiers, "hpModifier"), NotNegative(modifiers, "damageModifier"));
    for (const engine::JsonValue& point : root["spawnPoints"].Elements()) {
        const std::vector<engine::JsonValue> xy = point.Elements();
        if (xy.size() != 2) {
            point.Fail("must be [x, y]");
        }
        stats.spawnPoints.push_back({xy[0].Float(), xy[1].Float()});
    }
    return stats;
}

} // namespace vexium
