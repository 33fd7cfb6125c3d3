#pragma once

#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace vexium {

// One weaponry level of an exploding augment.
struct ExplosionUnit {
    // Explosion damage as a share of the augment base damage.
    float weaponDamageModifier = 0.1f;
    // Chance per trigger.
    float activationChance = 0.1f;
};

// The radius and level units of an exploding augment: ExplodingRound and ExplodingEnemy share the
// design and differ only in their file, their trigger and their radius.
class ExplosionConfigSo {
public:
    static constexpr std::string_view kExplodingRoundsAssetPath = "Powers/ExplodingRoundsAugment";
    static constexpr std::string_view kExplodingEnemiesAssetPath = "Powers/ExplodingEnemiesAugment";
    static constexpr float kExplodingRoundsRadius = 1.0f;
    static constexpr float kExplodingEnemiesRadius = 0.5f;

    explicit ExplosionConfigSo(float explosionRadius) : explosionRadius_(explosionRadius) {}
    ExplosionConfigSo(float explosionRadius, std::vector<ExplosionUnit> units)
        : explosionRadius_(explosionRadius), units_(std::move(units)) {}

    static ExplosionConfigSo LoadExplodingRounds(const engine::Resources& assets);
    static ExplosionConfigSo LoadExplodingEnemies(const engine::Resources& assets);
    // Throws naming the field for a missing or out-of-range value.
    static ExplosionConfigSo FromJson(const nlohmann::json& json);

    float ExplosionRadius() const { return explosionRadius_; }
    std::size_t Count() const { return units_.size(); }
    const ExplosionUnit& operator[](std::size_t index) const { return units_.at(index); }
    const std::vector<ExplosionUnit>& Units() const { return units_; }

private:
    float explosionRadius_;
    std::vector<ExplosionUnit> units_;
};

} // namespace vexium
