#pragma once

namespace vexium {

// How an enemy's base stats become the stats of one life. Percentages are the run's stat
// modifiers (30 means +30 %); a multiplier scales health or damage per location or spawn entry.
// All arithmetic is in single precision, and every whole-number step truncates toward zero.
struct EnemyStatsFormulas {
    EnemyStatsFormulas() = delete;

    // multiplier × (base + truncate(base / 100 × percent)), truncated. The same rule gives the
    // maximum health.
    static int Damage(int base, float percent, float multiplier);
    static int MaxHP(int base, float percent, float multiplier);
    // base + base / 100 × percent.
    static float MoveSpeed(float base, float percent);
    // Seconds between contact hits: a positive percentage shortens them (base − base / 100 × percent).
    static float AttackSpeed(float base, float percent);
    // truncate(goldMultiplier × base); the run's percentages and the spawn's modifiers play no part.
    static int HiddenGold(int base, float goldMultiplier);
    // Treasure Hunter runs raise health and contact damage by (level + 1) × 10 %:
    // truncate(value + (level + 1) × 0.1 × value).
    static int TreasureHunterScaled(int value, int treasureHunterLevel);
};

} // namespace vexium
