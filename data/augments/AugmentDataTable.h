#pragma once

#include "data/augments/AugmentType.h"
#include "data/augments/AugmentVariant.h"
#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>
#include <vector>

namespace vexium {

// The augment rules that are game data, read from "Data/Augments": the definitions of the twenty
// augments in their default order (names, texts, rarity, class, maximum level, stat lines), each
// locked with no shards, and the evolve price in shards.
class AugmentDataTable {
public:
    static constexpr std::string_view kAssetPath = "Data/Augments";

    // Nothing, with an error logged, when the file is missing or holds no sound table.
    static std::optional<AugmentDataTable> Load(const engine::Resources& assets);
    // Throws std::exception for a table that is incomplete or contradicts itself.
    static AugmentDataTable FromJson(const nlohmann::json& json);

    const std::vector<AugmentVariant>& DefaultAugments() const { return defaultAugments_; }
    // The shards that evolving from `level` costs.
    int EvolveShardsPrice(int level) const;

private:
    std::vector<AugmentVariant> defaultAugments_;
    int evolveShardsToUnlock_ = 0;
    int evolveShardsPerLevel_ = 0;
};

} // namespace vexium
