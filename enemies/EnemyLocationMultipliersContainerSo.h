#pragma once

#include "core/collections/GenericDictionary.h"
#include "enemies/EnemyLocationMultiplierSo.h"
#include "enemies/shared/LocationType.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace engine {
class Resources;
}

namespace vexium {

// Every location's enemy multipliers, read from one data file.
class EnemyLocationMultipliersContainerSo {
public:
    static constexpr std::string_view kAssetPath = "Enemies/LocationMultipliers";

    using Table = GenericDictionary<LocationType, std::shared_ptr<const EnemyLocationMultiplierSo>>;

    EnemyLocationMultipliersContainerSo() = default;
    explicit EnemyLocationMultipliersContainerSo(Table table) : locationsMultipliersDict(std::move(table)) {}

    // Nothing (logged) when the file is missing or unsound: every location then has factors of 1.
    static std::optional<EnemyLocationMultipliersContainerSo> Load(const engine::Resources& assets);
    // Throws on a missing field or an unknown location name.
    static EnemyLocationMultipliersContainerSo FromJson(const nlohmann::json& json);

    bool ContainsKey(LocationType type) const { return locationsMultipliersDict.ContainsKey(type); }
    // Throws std::out_of_range for a location without an entry.
    const std::shared_ptr<const EnemyLocationMultiplierSo>& operator[](LocationType type) const {
        return locationsMultipliersDict[type];
    }

    Table locationsMultipliersDict;
};

} // namespace vexium
