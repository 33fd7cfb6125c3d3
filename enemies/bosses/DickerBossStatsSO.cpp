/*
 * Reads Dicker's tuning from JSON into a plain struct, checking each pair of bounds as soon as
 * both are read.
 */
#include "enemies/bosses/DickerBossStatsSO.h"

#include "enemies/bosses/BossStatsFields.h"

namespace vexium {

DickerBossStatsSO DickerBossStatsSO::FromJson(const engine::JsonValue& root) {
    using namespace boss_stats_fields;
    DickerBossStatsSO stats;
    stats.idleTimeLow = NotNegative(root, "idleTimeLow");
    stats.idleTimeHigh = NotNegative(root, "idleTimeHigh");
    // Equal bounds pass, so 2 and 2 give a fixed idle time, while 3 and 2 are refused.
    if (stats.idleTimeHigh < stats.idleTimeLow) {
        root["idleTimeHigh"].Fail("must not be below idleTimeLow");
    }
    stats.minDistanceFromPlayer = NotNegative(root, "minDistanceFromPlayer");
    stats.maxDistanceFromPlayer = NotNegative(root, "maxDistanceFromPlayer");
    if (stats.maxDistanceFromPlayer < stats.minDistanceFromPlayer) {
        root["maxDistanceFromPlayer"].Fail("must not be below minDistanceFromPlayer");
    }
    return stats;
}

} // namespace vexium
