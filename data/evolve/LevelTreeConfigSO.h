#pragma once

#include "data/evolve/TreePerks.h"
#include "data/evolve/TreePerksAdvanced.h"
#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>
#include <vector>

namespace vexium {

// The percentage one level of a basic perk is worth.
struct StatsMultipliers {
    int multiplier = 0;
    TreePerks type{};
};

// The percentage one level of an advanced perk is worth.
struct AdvancedStatsMultipliers {
    int multiplier = 0;
    TreePerksAdvanced type{};
};

// The evolve tree's per-level perk percentages, read from "Data/EvolveTree". The first entry of a
// perk counts; a perk without an entry is worth 0 %.
struct LevelTreeConfigSO {
    static constexpr std::string_view kAssetPath = "Data/EvolveTree";

    std::vector<StatsMultipliers> statsMultipliers;
    std::vector<AdvancedStatsMultipliers> advancedStatsMultipliers;

    // Nothing, with an error logged, when the file is missing or not sound.
    static std::optional<LevelTreeConfigSO> Load(const engine::Resources& assets);
    // Throws std::exception for an incomplete file or a percentage outside 0 to 100.
    static LevelTreeConfigSO FromJson(const nlohmann::json& json);
};

} // namespace vexium
