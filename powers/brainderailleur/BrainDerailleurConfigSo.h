#pragma once

#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <string_view>
#include <utility>
#include <vector>

namespace vexium {

// One weaponry level of BrainDerailleur.
struct BrainDerailleurConfigUnit {
    float procChance = 0.1f;
    // Seconds an enemy walks the wrong way.
    float effectTime = 1.1f;
};

// BrainDerailleur's tuning: how far and to how many enemies a proc spreads, how long after its
// signals, the strength of the reversal, and the level units.
class BrainDerailleurConfigSo {
public:
    static constexpr std::string_view kAssetPath = "Powers/BrainDerailleurAugment";

    struct Values {
        float effectRadius = 4.0f;
        float brainDerailleurMoveInverse = -1.0f;
        // Real-time seconds from the signals to the spread.
        float effectDuration = 0.2f;
        int maxTargetsAmount = 6;
    };

    BrainDerailleurConfigSo() = default;
    BrainDerailleurConfigSo(Values values, std::vector<BrainDerailleurConfigUnit> units)
        : values_(values), brainDerailleurConfigUnits_(std::move(units)) {}

    // The data file's tuning; the defaults (and an error in the log) when it cannot be read.
    static BrainDerailleurConfigSo Load(const engine::Resources& assets);
    // Throws naming the field for a missing or out-of-range value.
    static BrainDerailleurConfigSo FromJson(const nlohmann::json& json);

    float EffectRadius() const { return values_.effectRadius; }
    float BrainDerailleurMoveInverse() const { return values_.brainDerailleurMoveInverse; }
    float EffectDuration() const { return values_.effectDuration; }
    int MaxTargetsAmount() const { return values_.maxTargetsAmount; }
    std::size_t Count() const { return brainDerailleurConfigUnits_.size(); }
    const std::vector<BrainDerailleurConfigUnit>& Units() const { return brainDerailleurConfigUnits_; }

private:
    Values values_;
    std::vector<BrainDerailleurConfigUnit> brainDerailleurConfigUnits_;
};

} // namespace vexium
