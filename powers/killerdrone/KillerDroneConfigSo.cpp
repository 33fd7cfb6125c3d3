/*
 * Reads the drone's tuning from JSON and checks it against fixed limits before a config object
 * exists. Load goes through the data file helper and falls back to a default config when that
 * yields no value. FromJson does the field-by-field work and builds the config last, so a bad
 * field stops it with nothing half filled handed out.
 */
#include "powers/killerdrone/KillerDroneConfigSo.h"

#include "core/utilities/DataFileLoader.h"
#include "core/utilities/JsonVector.h"
#include "engine/persist/JsonValue.h"

#include <string>

namespace vexium {

namespace {

// Far beyond any drone of the game.
constexpr float kMaxDroneRadius = 50.0f;
constexpr float kMaxDroneSeconds = 600.0f;
constexpr float kMaxDroneSpeed = 1000.0f;
constexpr float kMaxDroneOffset = 10.0f;
// A multiple despite the name: 1 is the full base damage, so the limit allows a hundred times it.
constexpr float kMaxDroneDamagePercent = 100.0f;

} // namespace

KillerDroneConfigSo KillerDroneConfigSo::Load(const engine::Resources& assets) {
    return LoadDataFile<KillerDroneConfigSo>(assets, kAssetPath,
                                             {"KillerDrone augment", "its levels change nothing"})
        .value_or(KillerDroneConfigSo{});
}

KillerDroneConfigSo KillerDroneConfigSo::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    Settings settings;
    settings.attackRadius = root["attackRadius"].FloatIn(0.0f, kMaxDroneRadius);
    settings.targetsCheckInterval = root["targetsCheckInterval"].FloatIn(0.0f, kMaxDroneSeconds);
    settings.moveSpeed = root["moveSpeed"].FloatAbove(0.0f);
    // FloatAbove is given the lower bound alone, so the upper one needs its own test.
    if (settings.moveSpeed > kMaxDroneSpeed) {
        root["moveSpeed"].Fail("must be at most " + std::to_string(kMaxDroneSpeed));
    }
    const engine::JsonValue offsetField = root["spawnOffset"];
    const engine::Vector2 offset = ReadVector2(offsetField);
    // The length is limited, not each axis: (8, 8) is about 11.3 long and fails.
    if (offset.Magnitude() > kMaxDroneOffset) {
        offsetField.Fail("must lie within " + std::to_string(kMaxDroneOffset) + " of the hero");
    }
    settings.spawnOffset = {offset.x, offset.y, 0.0f};
    settings.onAttackChangeDirTime = root["onAttackChangeDirTime"].FloatIn(0.0f, kMaxDroneSeconds);
    std::vector<KillerDroneConfigUnit> units;
    for (const engine::JsonValue& entry : root["killerDroneConfigUnits"].Elements()) {
        units.push_back({entry["damagePercent"].FloatIn(0.0f, kMaxDroneDamagePercent)});
    }
    return KillerDroneConfigSo(settings, std::move(units));
}

} // namespace vexium
