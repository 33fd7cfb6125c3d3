#pragma once

#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace vexium {

// One weaponry level of Shield.
struct ShieldConfigUnit {
    // Share of the restore interval taken off: 1 makes the interval 0.
    float restoreDelayMultiplier = 1.0f;
    // Share of the hero's maximum health added to the default share.
    float hpPercent = 0.0f;
};

// Shield's interval, its share of the hero's health and its level units.
class ShieldAugmentConfigSo {
public:
    static constexpr std::string_view kAssetPath = "Powers/ShieldAugment";

    ShieldAugmentConfigSo() = default;
    ShieldAugmentConfigSo(float restoreInterval, float defaultHpPercent, std::vector<ShieldConfigUnit> units)
        : restoreInterval_(restoreInterval), defaultHpPercent_(defaultHpPercent),
          shieldConfigUnits_(std::move(units)) {}

    // The data file's values; the class's own (and no levels, with an error in the log) when it
    // cannot be read.
    static ShieldAugmentConfigSo Load(const engine::Resources& assets);
    // Throws naming the field for a missing or out-of-range value.
    static ShieldAugmentConfigSo FromJson(const nlohmann::json& json);

    // Seconds between two shields before a level shortens it.
    float RestoreInterval() const { return restoreInterval_; }
    // Share of the hero's maximum health every level's shield is worth at least.
    float DefaultHpPercent() const { return defaultHpPercent_; }
    std::size_t Count() const { return shieldConfigUnits_.size(); }
    const ShieldConfigUnit& operator[](std::size_t index) const { return shieldConfigUnits_.at(index); }
    const std::vector<ShieldConfigUnit>& Units() const { return shieldConfigUnits_; }

private:
    float restoreInterval_ = 60.0f;
    float defaultHpPercent_ = 0.2f;
    std::vector<ShieldConfigUnit> shieldConfigUnits_;
};

} // namespace vexium
