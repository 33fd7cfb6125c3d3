#pragma once

#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace vexium {

// One weaponry level of ClipRelease.
struct ClipReleaseConfigUnit {
    // Chance per empty-clip reload.
    float procChance = 0.1f;
    // Bullet damage as a share of the augment base damage.
    float damagePercent = 0.0f;
};

// ClipRelease's ring and its level units.
class ClipReleaseConfigSo {
public:
    static constexpr std::string_view kAssetPath = "Powers/ClipReleaseAugment";

    ClipReleaseConfigSo() = default;
    ClipReleaseConfigSo(float offsetRadius, int bulletsAmount, std::vector<ClipReleaseConfigUnit> units)
        : offsetRadius_(offsetRadius), bulletsAmount_(bulletsAmount),
          clipReleaseConfigUnits_(std::move(units)) {}

    // The data file's values; the class's own (and no levels, with an error in the log) when it
    // cannot be read.
    static ClipReleaseConfigSo Load(const engine::Resources& assets);
    // Throws naming the field for a missing or out-of-range value; a ring needs one bullet at least.
    static ClipReleaseConfigSo FromJson(const nlohmann::json& json);

    float OffsetRadius() const { return offsetRadius_; }
    int BulletsAmount() const { return bulletsAmount_; }
    std::size_t Count() const { return clipReleaseConfigUnits_.size(); }
    const ClipReleaseConfigUnit& operator[](std::size_t index) const {
        return clipReleaseConfigUnits_.at(index);
    }
    const std::vector<ClipReleaseConfigUnit>& Units() const { return clipReleaseConfigUnits_; }

private:
    float offsetRadius_ = 0.3f;
    int bulletsAmount_ = 15;
    std::vector<ClipReleaseConfigUnit> clipReleaseConfigUnits_;
};

} // namespace vexium
