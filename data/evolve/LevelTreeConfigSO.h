#pragma once

#include "data/evolve/TreePerks.h"
#include "data/evolve/TreePerksAdvanced.h"
#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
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

// The advanced perk a tree node may carry, bought for coins and Vexium together.
struct AdvancedLevelItem {
    std::string title;
    std::string description;
    TreePerksAdvanced type{};
    // The advanced perk's level this node brings.
    int itemLevel = 0;
    int coinsPrice = 0;
    int vexiumPrice = 0;
};

// One node of the tree: it raises a basic perk to `itemLevel` for `price` coins. Every node but the
// first also needs the account level and the node before it bought.
struct LevelItem {
    std::string title;
    std::string description;
    TreePerks type{};
    int itemLevel = 0;
    int playerLevelRequired = 0;
    int price = 0;
    // Only the first entry counts; none means the node carries no advanced perk.
    std::vector<AdvancedLevelItem> advancedLevelItems;
};

// The evolve tree, read from "Data/EvolveTree": the per-level perk percentages (the first entry of a
// perk counts; a perk without an entry is worth 0 %) and the nodes, first node first.
struct LevelTreeConfigSO {
    static constexpr std::string_view kAssetPath = "Data/EvolveTree";

    std::vector<StatsMultipliers> statsMultipliers;
    std::vector<AdvancedStatsMultipliers> advancedStatsMultipliers;
    std::vector<LevelItem> levelItems;

    // Nothing, with an error logged, when the file is missing or not sound.
    static std::optional<LevelTreeConfigSO> Load(const engine::Resources& assets);
    // Throws std::exception for an incomplete file, a percentage outside 0 to 100, or a node with a
    // negative level, price or required account level. A file without "levelItems" has no nodes.
    static LevelTreeConfigSO FromJson(const nlohmann::json& json);
};

} // namespace vexium
