#pragma once

#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace vexium {

// DoubleWeapon's level list: the second weapon's damage of each weaponry level, as a share of the
// augment base damage.
class DoubleWeaponConfigSo {
public:
    static constexpr std::string_view kAssetPath = "Powers/DoubleWeaponAugment";

    DoubleWeaponConfigSo() = default;
    explicit DoubleWeaponConfigSo(std::vector<float> units) : doubleWeaponUnits_(std::move(units)) {}

    // The data file's values; no levels (and an error in the log) when it cannot be read.
    static DoubleWeaponConfigSo Load(const engine::Resources& assets);
    // Throws naming the field for a missing or out-of-range value.
    static DoubleWeaponConfigSo FromJson(const nlohmann::json& json);

    std::size_t Count() const { return doubleWeaponUnits_.size(); }
    float operator[](std::size_t index) const { return doubleWeaponUnits_.at(index); }
    const std::vector<float>& Units() const { return doubleWeaponUnits_; }

private:
    std::vector<float> doubleWeaponUnits_;
};

} // namespace vexium
