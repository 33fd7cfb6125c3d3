#pragma once

#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexium {

// One coin pack of the store: its price in gems and the coins it gives.
struct StoreCoinSettings {
    int priceGems = 0;
    int coinsReward = 0;
};

struct GachaPrices {
    int lab = 0;
    int secret = 0;
};

struct GachaValues {
    int lab = 0;
    int secret = 0;
};

struct ComboPrices {
    int x5Combo = 0;
    int x10Combo = 0;
};

struct DailyShopSettings {
    int priceWeaponShards = 0;
    int priceXpBoost = 0;
    int priceAugmentShardsTwo = 0;
};

// The store's prices and values that remote settings may change, with built-in defaults in
// "Settings/StoreSettings". Fields a text leaves out keep 0; fields it adds are ignored.
struct StoreSettings {
    static constexpr std::string_view kAssetPath = "Settings/StoreSettings";

    std::vector<StoreCoinSettings> coins;
    GachaPrices gachaPrices;
    GachaValues gachaValues;
    ComboPrices comboPrices;
    DailyShopSettings dailyShopSettings;

    // Nothing, with an error logged, when the file is missing or not sound.
    static std::optional<StoreSettings> Load(const engine::Resources& assets);
    // Throws engine::JsonFieldError for a field of the wrong kind or a price or value below 0.
    static StoreSettings FromJson(const nlohmann::json& json);

    // The store shows this many coin packs.
    static constexpr std::size_t kShownCoinPacks = 3;
    // The first field the store reads that the text leaves out ("coins[2].priceGems", or "coins" for
    // fewer packs than the store shows), or nothing when the text has them all.
    static std::optional<std::string> MissingField(const nlohmann::json& json);
};

} // namespace vexium
