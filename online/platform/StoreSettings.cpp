/*
 * Turns store settings JSON into a StoreSettings value and, separately, tells which needed field a
 * text lacks. The two treat gaps differently: FromJson is lenient and leaves absent fields at 0,
 * while MissingField names the first gap so that a caller can refuse the text before parsing it. A
 * new field that the store must have therefore needs an entry in both.
 */
#include "online/platform/StoreSettings.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"
#include "online/platform/RemoteSettingsFields.h"

namespace vexium {

namespace {

// An absent block skips `read`, so its settings keep their initial zeros or, for coins, an empty
// list.
template <class Read> void ReadBlock(const engine::JsonValue& root, std::string_view key, Read&& read) {
    if (const std::optional<engine::JsonValue> block = root.Find(key)) {
        read(*block);
    }
}

} // namespace

std::optional<std::string> StoreSettings::MissingField(const nlohmann::json& json) {
    const nlohmann::json* const coins = RemoteSettingsBlock(json, "coins");
    // The array test comes before the size test because size() also counts an object's members,
    // and the loop below indexes the first three elements. Two packs give "coins"; three packs
    // with no priceGems in the last give "coins[2].priceGems".
    if (coins == nullptr || !coins->is_array() || coins->size() < kShownCoinPacks) {
        return std::string("coins");
    }
    for (std::size_t i = 0; i < kShownCoinPacks; ++i) {
        if (auto missing = MissingRemoteSettingsField(&(*coins)[i], "coins[" + std::to_string(i) + "]",
                                                      {"priceGems", "coinsReward"})) {
            return missing;
        }
    }
    if (auto missing = MissingRemoteSettingsField(RemoteSettingsBlock(json, "gachaPrices"), "gachaPrices",
                                                  {"lab", "secret"})) {
        return missing;
    }
    if (auto missing = MissingRemoteSettingsField(RemoteSettingsBlock(json, "gachaValues"), "gachaValues",
                                                  {"lab", "secret"})) {
        return missing;
    }
    if (auto missing = MissingRemoteSettingsField(RemoteSettingsBlock(json, "comboPrices"), "comboPrices",
                                                  {"x5Combo", "x10Combo"})) {
        return missing;
    }
    return MissingRemoteSettingsField(RemoteSettingsBlock(json, "dailyShopSettings"), "dailyShopSettings",
                                      {"priceWeaponShards", "priceXpBoost", "priceAugmentShardsTwo"});
}

std::optional<StoreSettings> StoreSettings::Load(const engine::Resources& assets) {
    return LoadDataFile<StoreSettings>(assets, kAssetPath, "Store settings");
}

StoreSettings StoreSettings::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    StoreSettings settings;
    ReadBlock(root, "coins", [&settings](const engine::JsonValue& list) {
        // Takes every pack in the list, including those past the three that MissingField checks; a
        // fourth pack without coinsReward is kept with 0 coins.
        for (const engine::JsonValue& pack : list.Elements()) {
            settings.coins.push_back(
                {RemoteSettingsNumber(pack, "priceGems"), RemoteSettingsNumber(pack, "coinsReward")});
        }
    });
    ReadBlock(root, "gachaPrices", [&settings](const engine::JsonValue& block) {
        // Filled by position: the values must follow the order of the struct's members, and
        // swapping two ints would still compile.
        settings.gachaPrices = {RemoteSettingsNumber(block, "lab"), RemoteSettingsNumber(block, "secret")};
    });
    ReadBlock(root, "gachaValues", [&settings](const engine::JsonValue& block) {
        settings.gachaValues = {RemoteSettingsNumber(block, "lab"), RemoteSettingsNumber(block, "secret")};
    });
    ReadBlock(root, "comboPrices", [&settings](const engine::JsonValue& block) {
        settings.comboPrices = {RemoteSettingsNumber(block, "x5Combo"),
                                RemoteSettingsNumber(block, "x10Combo")};
    });
    ReadBlock(root, "dailyShopSettings", [&settings](const engine::JsonValue& block) {
        settings.dailyShopSettings = {RemoteSettingsNumber(block, "priceWeaponShards"),
                                      RemoteSettingsNumber(block, "priceXpBoost"),
                                      RemoteSettingsNumber(block, "priceAugmentShardsTwo")};
    });
    return settings;
}

} // namespace vexium
