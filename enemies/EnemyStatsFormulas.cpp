/*
 * Pure arithmetic without state: each result depends only on the arguments, and none is clamped
 * here.
 */
#include "enemies/EnemyStatsFormulas.h"

namespace vexium {

namespace {

int Truncate(float value) {
    return static_cast<int>(value);
}

int Scaled(int base, float percent, float multiplier) {
    const float b = static_cast<float>(base);
    // The bonus is truncated before multiplying: base 15 at 30 % and multiplier 1.5 gives 4.5 → 4,
    // then 1.5 × 19 = 28.5 → 28.
    return Truncate(multiplier * (b + static_cast<float>(Truncate(b / 100.0f * percent))));
}

} // namespace

int EnemyStatsFormulas::Damage(int base, float percent, float multiplier) {
    return Scaled(base, percent, multiplier);
}

int EnemyStatsFormulas::MaxHP(int base, float percent, float multiplier) {
    return Scaled(base, percent, multiplier);
}

float EnemyStatsFormulas::MoveSpeed(float base, float percent) {
    return base + base / 100.0f * percent;
}

float EnemyStatsFormulas::AttackSpeed(float base, float percent) {
    // The negative divisor turns a bonus into a shorter interval: 2 seconds at 50 % becomes 1.
    return base + base / -100.0f * percent;
}

int EnemyStatsFormulas::HiddenGold(int base, float goldMultiplier) {
    return Truncate(goldMultiplier * static_cast<float>(base));
}

int EnemyStatsFormulas::TreasureHunterScaled(int value, int treasureHunterLevel) {
    // Level 0 already adds a tenth: 15 becomes 16.5, truncated to 16.
    const float a = static_cast<float>(treasureHunterLevel + 1) * 0.1f;
    const float v = static_cast<float>(value);
    return Truncate(v + a * v);
}

} // namespace vexium
