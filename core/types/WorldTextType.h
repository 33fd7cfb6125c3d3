#pragma once

namespace vexium {

// The kind of a floating text in the world; picks its colour.
enum class WorldTextType {
    HeroDodged = 0,
    HeroDamaged = 1,
    HeroHealed = 2,
    EnemyHit = 3,
    EnemyCrit = 4,
    EnemyHeal = 5,
    Coin = 6,
    Xp = 7,
    Knocked = 8,
    Toxic = 9,
    Burn = 10,
    Electric = 11,
};

} // namespace vexium
