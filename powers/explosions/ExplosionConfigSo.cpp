/*
 * Reads the blast radius and level units of an exploding augment. Both loaders share the format
 * and FromJson's range checks, and differ in the asset path and in the radius they fall back to.
 */
#include "powers/explosions/ExplosionConfigSo.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"

namespace vexium {

namespace {

// Far beyond any blast of the game.
constexpr float kMaxExplosionRadius = 20.0f;
// A modifier of 1 means the full base damage, so this allows up to a hundred times that.
constexpr float kMaxExplosionDamageModifier = 100.0f;

} // namespace

ExplosionConfigSo ExplosionConfigSo::LoadExplodingRounds(const engine::Resources& assets) {
    // The fallback has a radius but no units, so a blast picture can still be sized from it.
    return LoadDataFile<ExplosionConfigSo>(assets, kExplodingRoundsAssetPath,
                                           {"ExplodingRound augment", "its levels change nothing"})
        .value_or(ExplosionConfigSo(kExplodingRoundsRadius));
}

ExplosionConfigSo ExplosionConfigSo::LoadExplodingEnemies(const engine::Resources& assets) {
    return LoadDataFile<ExplosionConfigSo>(assets, kExplodingEnemiesAssetPath,
                                           {"ExplodingEnemy augment", "its levels change nothing"})
        .value_or(ExplosionConfigSo(kExplodingEnemiesRadius));
}

ExplosionConfigSo ExplosionConfigSo::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    const float radius = root["explosionRadius"].FloatIn(0.0f, kMaxExplosionRadius);
    std::vector<ExplosionUnit> units;
    for (const engine::JsonValue& entry : root["units"].Elements()) {
        // The order must match the fields of ExplosionUnit: both are floats, so swapped values
        // would compile unnoticed.
        units.push_back({entry["weaponDamageModifier"].FloatIn(0.0f, kMaxExplosionDamageModifier),
                         entry["activationChance"].FloatIn(0.0f, 1.0f)});
    }
    return ExplosionConfigSo(radius, std::move(units));
}

} // namespace vexium
