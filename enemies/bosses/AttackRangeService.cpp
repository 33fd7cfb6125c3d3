/*
 * Converts between distances and range classes using one set of edges.
 */
#include "enemies/bosses/AttackRangeService.h"

namespace vexium {

AttackRangeType AttackRangeService::DistanceToAttackRange(float distance) {
    // The tests must run from the nearest edge outwards: 0.5 misses 0.02, meets 1 and is Melee,
    // though it would meet the later edges too.
    if (distance <= ExtraMeleeDist) {
        return AttackRangeType::ExtraMelee;
    }
    if (distance <= MeleeDist) {
        return AttackRangeType::Melee;
    }
    if (distance <= MiddleDist) {
        return AttackRangeType::Middle;
    }
    if (distance <= RangedDist) {
        return AttackRangeType::Ranged;
    }
    return AttackRangeType::Unlimited;
}

float AttackRangeService::AttackRangeToDistance(AttackRangeType attackRangeType) {
    switch (attackRangeType) {
    case AttackRangeType::Melee:
        return MeleeDist;
    case AttackRangeType::Middle:
        return MiddleDist;
    case AttackRangeType::Ranged:
        return RangedDist;
    case AttackRangeType::Unlimited:
        return UnlimitedDist;
    case AttackRangeType::ExtraMelee:
        // Leaves the switch to share the final return with values outside the enum.
        break;
    }
    return ExtraMeleeDist;
}

} // namespace vexium
