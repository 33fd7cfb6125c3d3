#pragma once

#include "data/hub/EconomySO.h"

namespace vexium {

// What one evolve of a weapon or an augment from `level` costs: one shard out of the locked level,
// two per level above it, and the economy's factor times the next level in coins. Without an economy
// the coins are 0.
struct EvolvePrice {
    int shards = 0;
    int coins = 0;

    static constexpr int ShardsFor(int level) { return level == 0 ? 1 : 2 * level; }

    static EvolvePrice Weapon(int level, const EconomySO* economy) {
        return {ShardsFor(level),
                economy != nullptr ? economy->weaponEvolveCoinsPriceMultiplier * (level + 1) : 0};
    }
    static EvolvePrice Augment(int level, const EconomySO* economy) {
        return {ShardsFor(level),
                economy != nullptr ? economy->augmentEvolveCoinsPriceMultiplier * (level + 1) : 0};
    }
};

} // namespace vexium
