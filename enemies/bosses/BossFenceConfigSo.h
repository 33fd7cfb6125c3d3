#pragma once

#include "core/types/EnemyType.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace vexium {

// The fence of some boss and mini-boss kinds: its width and height, and how far from the hero its
// centre may be drawn.
struct FenceSizeConfig {
    std::vector<EnemyType> fenceEnemies;
    engine::Vector2 fenceSize;
    float maxPlayerOffset = 0.0f;

    const std::vector<EnemyType>& FenceEnemies() const { return fenceEnemies; }
    engine::Vector2 FenceSize() const { return fenceSize; }
    float MaxPlayerOffset() const { return maxPlayerOffset; }
};

// How boss fences are placed and built.
struct BossFenceConfigSo {
    // World units between two obstacle checks along a side, and each check's radius.
    float obstacleCheckDelay = 1.0f;
    float obstacleCheckRadius = 1.0f;
    // Which enemies get a fence: bosses, mini-bosses (of the kinds with a size).
    bool bossSpawnAvailable = true;
    bool miniBossSpawnAvailable = true;
    // The physics layers that block a wall's place.
    std::vector<std::string> checkSpawnPossibleMask = {"Obstacle"};
    engine::Prefab bossFenceTemplate;
    engine::Prefab fenceWallTemplate;
    // Tries to find the fence's place.
    int criticalSpawnTries = 100;
    // The margin between the fence and where its boss may appear.
    engine::Vector2 fromBorderOffset{0.5f, 0.5f};
    std::vector<FenceSizeConfig> fenceSizeConfigs;

    float ObstacleCheckDelay() const { return obstacleCheckDelay; }
    float ObstacleCheckRadius() const { return obstacleCheckRadius; }
    bool BossSpawnAvailable() const { return bossSpawnAvailable; }
    bool MiniBossSpawnAvailable() const { return miniBossSpawnAvailable; }
    int CriticalSpawnTries() const { return criticalSpawnTries; }
    engine::Vector2 FromBorderOffset() const { return fromBorderOffset; }
    const std::vector<FenceSizeConfig>& FenceSizeConfigs() const { return fenceSizeConfigs; }

    // The built-in fence and wall templates, with the file's values:
    //   {"obstacleCheckDelay": 1.0, "obstacleCheckRadius": 1.0, "bossSpawnAvailable": true,
    //    "miniBossSpawnAvailable": true, "checkSpawnPossibleMask": ["Obstacle"],
    //    "criticalSpawnTries": 100, "fromBorderOffset": [0.5, 0.5],
    //    "fenceSizeConfigs": [{"fenceEnemies": ["BazookaBoss"], "fenceSize": [16, 12],
    //                          "maxPlayerOffset": 3}]}
    // Throws std::exception for an unsound section.
    static BossFenceConfigSo FromJson(const nlohmann::json& json);
};

} // namespace vexium
