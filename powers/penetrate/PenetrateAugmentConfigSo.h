#pragma once

#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace vexium {

// One weaponry level of Penetrate.
struct PenetrateConfigUnit {
    // How many more enemies a bullet passes through.
    int penetrateTargets = 1;
    // Share of the augment base damage that a piercing bullet released by a bounce carries.
    float penetrateDamagePercent = 0.1f;
};

// Penetrate's level units.
class PenetrateAugmentConfigSo {
public:
    static constexpr std::string_view kAssetPath = "Powers/PenetrateAugment";

    PenetrateAugmentConfigSo() = default;
    explicit PenetrateAugmentConfigSo(std::vector<PenetrateConfigUnit> units)
        : penetrateConfigUnits_(std::move(units)) {}

    // The data file's units; none (and an error in the log) when it cannot be read.
    static PenetrateAugmentConfigSo Load(const engine::Resources& assets);
    // Throws naming the field for a missing or out-of-range value.
    static PenetrateAugmentConfigSo FromJson(const nlohmann::json& json);

    std::size_t Count() const { return penetrateConfigUnits_.size(); }
    const PenetrateConfigUnit& operator[](std::size_t index) const { return penetrateConfigUnits_.at(index); }
    const std::vector<PenetrateConfigUnit>& Units() const { return penetrateConfigUnits_; }

private:
    std::vector<PenetrateConfigUnit> penetrateConfigUnits_;
};

} // namespace vexium
