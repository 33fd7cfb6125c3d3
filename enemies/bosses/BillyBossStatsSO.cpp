/*
 * Reads Billy's tuning from its data section, field by field, through the checks shared in
 * boss_stats_fields.
 */
#include "enemies/bosses/BillyBossStatsSO.h"

#include "enemies/bosses/BossStatsFields.h"

namespace vexium {

BillyBossStatsSO BillyBossStatsSO::FromJson(const engine::JsonValue& root) {
    using namespace boss_stats_fields;
    // Starts from the built-in values, but each of the fourteen fields is assigned below, so none
    // of those values survives a successful read. A new field needs its own line here, or it would
    // silently keep its default.
    BillyBossStatsSO stats;
    stats.jumpPower = NotNegative(root, "jumpPower");
    stats.jumpEase = EaseField(root, "jumpEase");
    stats.damageRadius = NotNegative(root, "damageRadius");
    stats.chargeDamage = NotNegativeInt(root, "chargeDamage");
    stats.idleTimeAfterCharge = NotNegative(root, "idleTimeAfterCharge");
    stats.knockbackForce = NotNegative(root, "knockbackForce");
    stats.knockbackDuration = NotNegative(root, "knockbackDuration");
    stats.spinRadius = NotNegative(root, "spinRadius");
    stats.spinDamage = NotNegativeInt(root, "spinDamage");
    stats.spinSpeed = NotNegative(root, "spinSpeed");
    stats.spinKnockbackForce = NotNegative(root, "spinKnockbackForce");
    stats.spinKnockbackDuration = NotNegative(root, "spinKnockbackDuration");
    stats.afterAttackCooldown = NotNegative(root, "afterAttackCooldown");
    stats.distanceToTriggerSpin = NotNegative(root, "distanceToTriggerSpin");
    return stats;
}

} // namespace vexium
