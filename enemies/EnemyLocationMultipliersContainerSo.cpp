#include "enemies/EnemyLocationMultipliersContainerSo.h"

#include "core/utilities/DataFileLoader.h"
#include "core/utilities/JsonEnumField.h"
#include "engine/persist/JsonValue.h"
#include "engine/persist/Resources.h"

#include <string>
#include <vector>

namespace vexium {

std::optional<EnemyLocationMultipliersContainerSo>
EnemyLocationMultipliersContainerSo::Load(const engine::Resources& assets) {
    return LoadDataFile<EnemyLocationMultipliersContainerSo>(assets, kAssetPath, "Enemy multipliers");
}

EnemyLocationMultipliersContainerSo
EnemyLocationMultipliersContainerSo::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    std::vector<Table::KeyValuePair> stored;
    for (const engine::JsonValue& entry : root["locationsMultipliers"].Elements()) {
        EnemyLocationMultiplierSo multiplier;
        multiplier.locationType = JsonEnumField<LocationType>(entry["locationType"]);
        // Factors on an enemy's own values: a health factor of 0 would kill it as it appears.
        multiplier.hpMultiplier = entry["hpMultiplier"].FloatIn(0.01f, 1000.0f);
        multiplier.damageMultiplier = entry["damageMultiplier"].FloatIn(0.0f, 1000.0f);
        multiplier.uniqueDamageMultiplier = entry["uniqueDamageMultiplier"].FloatIn(0.0f, 1000.0f);
        multiplier.goldMultiplier = entry["goldMultiplier"].FloatIn(0.0f, 1000.0f);
        stored.emplace_back(multiplier.locationType,
                            std::make_shared<const EnemyLocationMultiplierSo>(multiplier));
    }
    return EnemyLocationMultipliersContainerSo(Table(std::move(stored)));
}

} // namespace vexium
