#pragma once

#include "engine/math/Vector.h"
#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace vexium {

// One weaponry level of the killer drone.
struct KillerDroneConfigUnit {
    // Damage of one shot as a share of the augment base damage.
    float damagePercent = 0.1f;
};

// The killer drone's search, shots, place beside the hero and level units.
class KillerDroneConfigSo {
public:
    static constexpr std::string_view kAssetPath = "Powers/KillerDroneAugment";

    struct Settings {
        float attackRadius = 0.0f;
        float targetsCheckInterval = 0.0f;
        float moveSpeed = 10.0f;
        // The drone's place relative to its augment, that is to the hero.
        engine::Vector3 spawnOffset;
        float onAttackChangeDirTime = 0.1f;
    };

    KillerDroneConfigSo() = default;
    KillerDroneConfigSo(Settings settings, std::vector<KillerDroneConfigUnit> units)
        : settings_(settings), killerDroneConfigUnits_(std::move(units)) {}

    // The data file's values; the class's own (and no levels, with an error in the log) when it
    // cannot be read.
    static KillerDroneConfigSo Load(const engine::Resources& assets);
    // Throws naming the field for a missing or out-of-range value. The shots' speed must be above
    // 0: a flight's time is its distance divided by it.
    static KillerDroneConfigSo FromJson(const nlohmann::json& json);

    float AttackRadius() const { return settings_.attackRadius; }
    float TargetsCheckInterval() const { return settings_.targetsCheckInterval; }
    float MoveSpeed() const { return settings_.moveSpeed; }
    engine::Vector3 SpawnOffset() const { return settings_.spawnOffset; }
    float OnAttackChangeDirTime() const { return settings_.onAttackChangeDirTime; }
    std::size_t Count() const { return killerDroneConfigUnits_.size(); }
    const KillerDroneConfigUnit& operator[](std::size_t index) const {
        return killerDroneConfigUnits_.at(index);
    }
    const std::vector<KillerDroneConfigUnit>& Units() const { return killerDroneConfigUnits_; }

private:
    Settings settings_;
    std::vector<KillerDroneConfigUnit> killerDroneConfigUnits_;
};

} // namespace vexium
