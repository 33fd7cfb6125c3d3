#pragma once

#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Random;
} // namespace engine

namespace vexium {

// One weaponry level of the air strike.
struct AirStrikeConfigUnit {
    // Rockets per use.
    int rocketsCount = 1;
    // Damage of one rocket as a share of the augment base damage.
    float weaponDamageModifier = 0.2f;
};

// The air strike's rockets, its reload and its level units.
class AirStrikeConfigSo {
public:
    static constexpr std::string_view kAssetPath = "Powers/AirStrikeAugment";

    struct Settings {
        float explosionRadius = 1.0f;
        float reloadTime = 15.0f;
        float rocketActivationDelay = 1.5f;
        float priorityActivationRadius = 20.0f;
        float minSpawnMissileDelay = 0.08f;
        float maxSpawnMissileDelay = 0.25f;
    };

    AirStrikeConfigSo() = default;
    AirStrikeConfigSo(Settings settings, std::vector<AirStrikeConfigUnit> units)
        : settings_(settings), airStrikeConfigUnits_(std::move(units)) {}

    // The data file's values; the class's own (and no levels, with an error in the log) when it
    // cannot be read.
    static AirStrikeConfigSo Load(const engine::Resources& assets);
    // Throws naming the field for a missing or out-of-range value.
    static AirStrikeConfigSo FromJson(const nlohmann::json& json);

    float ExplosionRadius() const { return settings_.explosionRadius; }
    float ReloadTime() const { return settings_.reloadTime; }
    float RocketActivationDelay() const { return settings_.rocketActivationDelay; }
    float PriorityActivationRadius() const { return settings_.priorityActivationRadius; }
    // Uniform between the smallest and the largest pause before a rocket, both included.
    float GetRandomSpawnDelay(engine::Random& random) const;
    std::size_t Count() const { return airStrikeConfigUnits_.size(); }
    const AirStrikeConfigUnit& operator[](std::size_t index) const { return airStrikeConfigUnits_.at(index); }
    const std::vector<AirStrikeConfigUnit>& Units() const { return airStrikeConfigUnits_; }

private:
    Settings settings_;
    std::vector<AirStrikeConfigUnit> airStrikeConfigUnits_;
};

} // namespace vexium
