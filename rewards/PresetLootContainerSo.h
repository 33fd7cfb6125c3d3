#pragma once

#include "core/collections/GenericDictionary.h"
#include "core/types/EnemyType.h"
#include "enemies/shared/LocationType.h"
#include "rewards/PresetLootInfoSo.h"

#include "engine/persist/JsonValue.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace vexium {

// The preset drops of one enemy kind, one table per location.
struct PresetLootContainerSo {
    using LocationsTable = GenericDictionary<LocationType, std::shared_ptr<const PresetLootInfoSo>>;

    // The kind the tables are for.
    EnemyType enemyType = EnemyType::Undefined;
    LocationsTable lootInfoDict;

    // Throws for a missing field or an unknown name, and for a container that leaves out a
    // location: an enemy made there would have no table to drop from.
    static PresetLootContainerSo FromJson(const nlohmann::json& json) {
        return Read(engine::JsonValue(json));
    }
    static PresetLootContainerSo Read(const engine::JsonValue& json);
};

} // namespace vexium
