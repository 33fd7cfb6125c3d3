#include "enemies/DamageTags.h"

namespace vexium {

EnemyDeathReasonType DamageTags::DeathReasonAfterHit(std::string_view tag, EnemyDeathReasonType current) {
    if (tag == FakeBullet) {
        return EnemyDeathReasonType::ClonedBullet;
    }
    if (tag == AirStrikeAugment) {
        return EnemyDeathReasonType::AirStrike;
    }
    if (tag == ExplodingRoundsAugment) {
        return EnemyDeathReasonType::Explosion;
    }
    return current;
}

} // namespace vexium
