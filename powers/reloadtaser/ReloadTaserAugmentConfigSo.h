#pragma once

#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace vexium {

// One weaponry level of ReloadTaser.
struct ReloadTaserConfigUnit {
    // Chance per empty-clip reload.
    float procChance = 0.1f;
    // Stun damage as a share of the augment base damage.
    float damagePercent = 0.0f;
};

// ReloadTaser's stun, its signal and its level units.
class ReloadTaserAugmentConfigSo {
public:
    static constexpr std::string_view kAssetPath = "Powers/ReloadTaserAugment";

    struct Values {
        float stunTime = 1.5f;
        float signalDuration = 0.2f;
        int targetsAmount = 3;
    };

    ReloadTaserAugmentConfigSo() = default;
    ReloadTaserAugmentConfigSo(const Values& values, std::vector<ReloadTaserConfigUnit> units)
        : values_(values), reloadTaserConfigUnits_(std::move(units)) {}

    // The data file's values; the class's own (and no levels, with an error in the log) when it
    // cannot be read.
    static ReloadTaserAugmentConfigSo Load(const engine::Resources& assets);
    // Throws naming the field for a missing or out-of-range value.
    static ReloadTaserAugmentConfigSo FromJson(const nlohmann::json& json);

    // Seconds an enemy stays stunned.
    float StunTime() const { return values_.stunTime; }
    // Seconds of real time from the signals to the stuns.
    float SignalDuration() const { return values_.signalDuration; }
    // The most enemies one proc stuns.
    int TargetsAmount() const { return values_.targetsAmount; }
    std::size_t Count() const { return reloadTaserConfigUnits_.size(); }
    const ReloadTaserConfigUnit& operator[](std::size_t index) const {
        return reloadTaserConfigUnits_.at(index);
    }
    const std::vector<ReloadTaserConfigUnit>& Units() const { return reloadTaserConfigUnits_; }

private:
    Values values_;
    std::vector<ReloadTaserConfigUnit> reloadTaserConfigUnits_;
};

} // namespace vexium
