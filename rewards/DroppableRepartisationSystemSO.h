#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace vexium {

// The scripted reward bursts of a run: the white flash of a (mini-)boss death, the mini-boss's heap
// of large orbs (worth `levelUps` current-level targets before the 0.8 factor) and shards, the boss's
// shards, and the small orbs scattered round the hero at the start.
class DroppableRepartisationSystemSO {
public:
    static constexpr std::string_view kAssetPath = "Rewards/DroppableRepartisation";

    // Throws for a missing field, a negative count or amount, and an opacity outside [0, 1].
    static DroppableRepartisationSystemSO FromJson(const nlohmann::json& json);

    float ScreenBoomOpacity() const { return screenBoomOpacity; }
    float LevelUps() const { return levelUps; }
    int ShardsMiniboss() const { return shardsMiniboss; }
    int ShardsMinibossAmount() const { return shardsMinibossAmount; }
    int ShardsBoss() const { return shardsBoss; }
    int ShardsBossAmount() const { return shardsBossAmount; }
    int ShardsStart() const { return shardsStart; }

    float screenBoomOpacity = 0.8f;
    float levelUps = 1.0f;
    int shardsMiniboss = 3;
    int shardsMinibossAmount = 1;
    int shardsBoss = 5;
    int shardsBossAmount = 1;
    int shardsStart = 10;
};

} // namespace vexium
