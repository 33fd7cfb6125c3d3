#pragma once

namespace vexium {

// What dealt the killing damage.
enum class EnemyDeathReasonType {
    Simple = 0,
    FireDamage = 1,
    AirStrike = 2,
    ToxicVenom = 3,
    Explosion = 4,
    ClonedBullet = 5,
};

} // namespace vexium
