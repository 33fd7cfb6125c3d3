#pragma once

#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <string_view>
#include <utility>
#include <vector>

namespace vexium {

// One weaponry level of BoneBreaker.
struct BoneBreakerConfigUnit {
    // How much a proc lowers the enemy's speed modifier.
    float slowEffect = 0.0f;
    float slowChance = 0.0f;
};

// BoneBreaker's tuning: how long a slow lasts, and the level units.
class BoneBreakerConfigSo {
public:
    static constexpr std::string_view kAssetPath = "Powers/BoneBreakerAugment";

    BoneBreakerConfigSo() = default;
    BoneBreakerConfigSo(float slowDuration, std::vector<BoneBreakerConfigUnit> units)
        : slowDuration_(slowDuration), boneBreakerConfigUnits_(std::move(units)) {}

    // The data file's tuning; the defaults (and an error in the log) when it cannot be read.
    static BoneBreakerConfigSo Load(const engine::Resources& assets);
    // Throws naming the field for a missing or out-of-range value.
    static BoneBreakerConfigSo FromJson(const nlohmann::json& json);

    // Seconds of a slow.
    float SlowDuration() const { return slowDuration_; }
    std::size_t Count() const { return boneBreakerConfigUnits_.size(); }
    const std::vector<BoneBreakerConfigUnit>& Units() const { return boneBreakerConfigUnits_; }

private:
    float slowDuration_ = 1.0f;
    std::vector<BoneBreakerConfigUnit> boneBreakerConfigUnits_;
};

} // namespace vexium
