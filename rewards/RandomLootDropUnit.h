#pragma once

namespace vexium {

// One loot kind's share of the random budget during a run: each eligible death wins a drop of
// dropAmount with dropChance, until maxDropsCount drops have gone out.
struct RandomLootDropUnit {
    RandomLootDropUnit() = default;
    RandomLootDropUnit(int maxDrops, float chance, int amount)
        : dropChance(chance), dropAmount(amount), maxDropsCount(maxDrops) {}

    void IncreaseDropsCount() { ++dropsCount; }

    float dropChance = 0.0f;
    int dropAmount = 0;
    int maxDropsCount = 0;
    int dropsCount = 0;
};

} // namespace vexium
