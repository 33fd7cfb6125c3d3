#pragma once

#include "core/types/EnemyType.h"

#include "engine/persist/JsonValue.h"

namespace vexium {

// Who the first run drops round the hero once its message is confirmed, and how close.
class PhaseOneStageTwoConfigSo {
public:
    PhaseOneStageTwoConfigSo() = default;

    EnemyType EnemyTypeToSpawn() const { return enemyTypeToSpawn_; }
    int SpawnAmount() const { return spawnAmount_; }
    float MinHeroRange() const { return minHeroRange_; }
    float MaxHeroRange() const { return maxHeroRange_; }

    // Throws engine::JsonFieldError for an unknown kind, a negative amount or a range that is
    // negative or whose far end is nearer than its near end; a value left out keeps its default.
    static PhaseOneStageTwoConfigSo FromJson(const engine::JsonValue& root);

private:
    EnemyType enemyTypeToSpawn_ = EnemyType::Greno;
    int spawnAmount_ = 6;
    float minHeroRange_ = 1.0f;
    float maxHeroRange_ = 2.0f;
};

} // namespace vexium
