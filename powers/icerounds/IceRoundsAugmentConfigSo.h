#pragma once

#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <string_view>
#include <utility>
#include <vector>

namespace vexium {

// One weaponry level of IceRounds.
struct IceRoundsConfigUnit {
    // Seconds a proc freezes the enemy.
    float stunDuration = 0.0f;
    float activationChance = 0.0f;
};

// IceRounds' tuning: whether bosses freeze, and the level units.
class IceRoundsAugmentConfigSo {
public:
    static constexpr std::string_view kAssetPath = "Powers/IceRoundsAugment";

    IceRoundsAugmentConfigSo() = default;
    IceRoundsAugmentConfigSo(bool bossesApply, std::vector<IceRoundsConfigUnit> units)
        : bossesApply_(bossesApply), iceRoundsConfigUnits_(std::move(units)) {}

    // The data file's tuning; the defaults (and an error in the log) when it cannot be read.
    static IceRoundsAugmentConfigSo Load(const engine::Resources& assets);
    // Throws naming the field for a missing or out-of-range value.
    static IceRoundsAugmentConfigSo FromJson(const nlohmann::json& json);

    bool BossesApply() const { return bossesApply_; }
    std::size_t Count() const { return iceRoundsConfigUnits_.size(); }
    const std::vector<IceRoundsConfigUnit>& Units() const { return iceRoundsConfigUnits_; }

private:
    bool bossesApply_ = false;
    std::vector<IceRoundsConfigUnit> iceRoundsConfigUnits_;
};

} // namespace vexium
