#pragma once

#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace vexium {

// One weaponry level of DeathBullets.
struct DeathBulletsConfigUnit {
    // Chance per ordinary death.
    float procChance = 0.1f;
    // Bullet damage as a share of the augment base damage.
    float damageModifier = 0.6f;
};

// DeathBullets' spread and its level units.
class DeathBulletsConfigSo {
public:
    static constexpr std::string_view kAssetPath = "Powers/DeathBulletsAugment";

    DeathBulletsConfigSo() = default;
    DeathBulletsConfigSo(int bulletsAmount, float minAngleDistance, float bulletSpawnOffset,
                         std::vector<DeathBulletsConfigUnit> units)
        : bulletsAmount_(bulletsAmount), minAngleDistance_(minAngleDistance),
          bulletSpawnOffset_(bulletSpawnOffset), deathBulletsConfigUnits_(std::move(units)) {}

    // The data file's values; the class's own (and no levels, with an error in the log) when it
    // cannot be read.
    static DeathBulletsConfigSo Load(const engine::Resources& assets);
    // Throws naming the field for a missing or out-of-range value. The smallest gap between two
    // bullets may not pass 360 / bullets, the widest gap a draw allows, or the draw would turn round.
    static DeathBulletsConfigSo FromJson(const nlohmann::json& json);

    int BulletsAmount() const { return bulletsAmount_; }
    float MinAngleDistance() const { return minAngleDistance_; }
    float BulletSpawnOffset() const { return bulletSpawnOffset_; }
    std::size_t Count() const { return deathBulletsConfigUnits_.size(); }
    const DeathBulletsConfigUnit& operator[](std::size_t index) const {
        return deathBulletsConfigUnits_.at(index);
    }
    const std::vector<DeathBulletsConfigUnit>& Units() const { return deathBulletsConfigUnits_; }

private:
    int bulletsAmount_ = 3;
    float minAngleDistance_ = 12.0f;
    float bulletSpawnOffset_ = 0.1f;
    std::vector<DeathBulletsConfigUnit> deathBulletsConfigUnits_;
};

} // namespace vexium
