#include "data/hub/EconomySO.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"

namespace vexium {

namespace {

// A price factor beyond this would price every evolve out of reach.
constexpr int kMaxPriceFactor = 1000000;

} // namespace

std::optional<EconomySO> EconomySO::Load(const engine::Resources& assets) {
    return LoadDataFile<EconomySO>(assets, kAssetPath, "Economy");
}

EconomySO EconomySO::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    EconomySO economy;
    economy.weaponEvolveCoinsPriceMultiplier =
        root["weaponEvolveCoinsPriceMultiplier"].IntIn(1, kMaxPriceFactor);
    economy.augmentEvolveCoinsPriceMultiplier =
        root["augmentEvolveCoinsPriceMultiplier"].IntIn(1, kMaxPriceFactor);
    return economy;
}

} // namespace vexium
