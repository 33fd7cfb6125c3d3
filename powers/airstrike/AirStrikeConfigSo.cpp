/*
 * Reads the strike's settings and level units from JSON and checks each number against a range.
 * Load falls back to a default-constructed config, which has the built-in settings and an empty
 * unit list. GetRandomSpawnDelay draws from the pause range that FromJson has checked.
 */
#include "powers/airstrike/AirStrikeConfigSo.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"
#include "engine/platform/Random.h"

namespace vexium {

namespace {

// Far beyond any strike of the game.
constexpr float kMaxStrikeRadius = 50.0f;
// Upper limit for the reload, the activation delay and both spawn pauses.
constexpr float kMaxStrikeSeconds = 600.0f;
constexpr int kMaxRockets = 100;
// Limits a multiplier, despite the name: 0.2 means a fifth of the base damage, and 100 allows a
// hundred times the base.
constexpr float kMaxStrikeDamagePercent = 100.0f;

} // namespace

AirStrikeConfigSo AirStrikeConfigSo::Load(const engine::Resources& assets) {
    return LoadDataFile<AirStrikeConfigSo>(assets, kAssetPath,
                                           {"AirStrike augment", "its levels change nothing"})
        .value_or(AirStrikeConfigSo{});
}

AirStrikeConfigSo AirStrikeConfigSo::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    Settings settings;
    settings.explosionRadius = root["explosionRadius"].FloatIn(0.0f, kMaxStrikeRadius);
    settings.reloadTime = root["reloadTime"].FloatIn(0.0f, kMaxStrikeSeconds);
    settings.rocketActivationDelay = root["rocketActivationDelay"].FloatIn(0.0f, kMaxStrikeSeconds);
    settings.priorityActivationRadius = root["priorityActivationRadius"].FloatIn(0.0f, kMaxStrikeRadius);
    settings.minSpawnMissileDelay = root["minSpawnMissileDelay"].FloatIn(0.0f, kMaxStrikeSeconds);
    // The smallest pause, already read, is the lower limit here, so the two cannot be reversed: a
    // minimum of 0.08 with a maximum of 0.05 is rejected. This line must stay after the one that
    // reads the minimum.
    settings.maxSpawnMissileDelay =
        root["maxSpawnMissileDelay"].FloatIn(settings.minSpawnMissileDelay, kMaxStrikeSeconds);
    std::vector<AirStrikeConfigUnit> units;
    for (const engine::JsonValue& entry : root["airStrikeConfigUnits"].Elements()) {
        units.push_back({entry["rocketsCount"].IntIn(0, kMaxRockets),
                         entry["weaponDamageModifier"].FloatIn(0.0f, kMaxStrikeDamagePercent)});
    }
    return AirStrikeConfigSo(settings, std::move(units));
}

float AirStrikeConfigSo::GetRandomSpawnDelay(engine::Random& random) const {
    return random.Range(settings_.minSpawnMissileDelay, settings_.maxSpawnMissileDelay);
}

} // namespace vexium
