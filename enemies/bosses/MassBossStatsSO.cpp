/*
 * Builds Mass's tuning from its section, checking each number's range as it is read.
 */
#include "enemies/bosses/MassBossStatsSO.h"

#include "enemies/bosses/BossStatsFields.h"

namespace vexium {

MassBossStatsSO MassBossStatsSO::FromJson(const engine::JsonValue& root) {
    using namespace boss_stats_fields;
    MassBossStatsSO stats;
    stats.runSpeed = NotNegative(root, "runSpeed");
    stats.jumpPower = NotNegative(root, "jumpPower");
    stats.jumpEase = EaseField(root, "jumpEase");
    stats.cooldownAfterCharge = NotNegative(root, "cooldownAfterCharge");
    // Zero is allowed here and leaves only a landing exactly on the hero's spot as a hit, since
    // the edge counts.
    stats.damageRadius = NotNegative(root, "damageRadius");
    stats.damage = NotNegativeInt(root, "damage");
    stats.knockbackForce = NotNegative(root, "knockbackForce");
    stats.knockbackDuration = NotNegative(root, "knockbackDuration");
    // The zone radii, unlike the other numbers, have to be above zero.
    stats.runZoneRadius = Positive(root, "runZoneRadius");
    stats.chargeZoneRadius = Positive(root, "chargeZoneRadius");
    return stats;
}

} // namespace vexium
