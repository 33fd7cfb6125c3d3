#include "enemies/EnemyLocationMultipliersContainerSo.h"

#include "core/utilities/JsonEnumField.h"
#include "engine/persist/JsonValue.h"
#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"

#include <exception>
#include <string>
#include <vector>

namespace vexium {

std::optional<EnemyLocationMultipliersContainerSo>
EnemyLocationMultipliersContainerSo::Load(const engine::Resources& assets) {
    const engine::JsonParseResult read = assets.ReadJson(kAssetPath);
    if (!read.Ok()) {
        engine::Log::Error("Enemy multipliers: could not be read: " + read.error);
        return std::nullopt;
    }
    try {
        return FromJson(*read.json);
    } catch (const std::exception& error) {
        engine::Log::Error("Enemy multipliers: '" + engine::Resources::JsonFileOf(kAssetPath) +
                           "' is not sound: " + error.what());
        return std::nullopt;
    }
}

EnemyLocationMultipliersContainerSo
EnemyLocationMultipliersContainerSo::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    std::vector<Table::KeyValuePair> stored;
    for (const engine::JsonValue& entry : root["locationsMultipliers"].Elements()) {
        EnemyLocationMultiplierSo multiplier;
        multiplier.locationType = JsonEnumField<LocationType>(entry["locationType"]);
        multiplier.hpMultiplier = entry["hpMultiplier"].Float();
        multiplier.damageMultiplier = entry["damageMultiplier"].Float();
        multiplier.uniqueDamageMultiplier = entry["uniqueDamageMultiplier"].Float();
        multiplier.goldMultiplier = entry["goldMultiplier"].Float();
        stored.emplace_back(multiplier.locationType,
                            std::make_shared<const EnemyLocationMultiplierSo>(multiplier));
    }
    return EnemyLocationMultipliersContainerSo(Table(std::move(stored)));
}

} // namespace vexium
