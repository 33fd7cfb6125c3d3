#pragma once

#include "core/types/EnemyType.h"
#include "enemies/shared/LocationEnemiesParamsModifiers.h"

#include <memory>

namespace vexium {

// One entry of a wave, and at run time the order to spawn one enemy: how many enemies of a kind the
// wave spawns, whether they are the location's last boss (the first of them to die wins the run),
// the entry's own health and damage multipliers, and the loot range of the golden Greno kinds.
// A copy shares the multipliers of its source.
struct EnemyConfig {
    EnemyType type = EnemyType::Bluo;
    int count = 0;
    bool isLastBoss = false;
    // The entry brings its own multipliers.
    bool overrideModifiers = false;
    std::shared_ptr<const LocationEnemiesParamsModifiers> locationEnemiesParamsModifiers = nullptr;
    int minRewardCount = 0;
    int maxRewardCount = 0;

    // The entry's own multipliers when it brings them; none otherwise.
    std::shared_ptr<const LocationEnemiesParamsModifiers> GetEnemiesParamsModifiers() const {
        return overrideModifiers ? locationEnemiesParamsModifiers : nullptr;
    }
};

} // namespace vexium
