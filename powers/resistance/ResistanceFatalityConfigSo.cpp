/*
 * Reads the zone's tuning from its data file, checking each number against a range and turning
 * layer names into one mask. A bad value throws out of FromJson, so no half-filled config is
 * returned.
 */
#include "powers/resistance/ResistanceFatalityConfigSo.h"

#include "core/physics/GamePhysicsLayers.h"
#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"

#include <string>

namespace vexium {

namespace {

// Far beyond any tuning of the game.
constexpr float kMaxResistanceSeconds = 60.0f;
constexpr float kMaxResistanceRadius = 10.0f;
constexpr int kMaxResistanceTries = 10000;

} // namespace

ResistanceFatalityConfigSo ResistanceFatalityConfigSo::Load(const engine::Resources& assets) {
    // A failed load yields an empty optional, which is replaced by a default-built config.
    return LoadDataFile<ResistanceFatalityConfigSo>(
               assets, kAssetPath, {"Resistance fatality", "its zone keeps its default tuning"})
        .value_or(ResistanceFatalityConfigSo{});
}

ResistanceFatalityConfigSo ResistanceFatalityConfigSo::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    Values values;
    values.changePlaceDuration = root["changePlaceDuration"].FloatIn(0.0f, kMaxResistanceSeconds);
    values.saveZoneRadius = root["saveZoneRadius"].FloatIn(0.0f, kMaxResistanceRadius);
    values.deactivateDelay = root["deactivateDelay"].FloatIn(0.0f, kMaxResistanceSeconds);
    // At least 1, so that a move tests at least one spot.
    values.criticalTriesAmount = root["criticalTriesAmount"].IntIn(1, kMaxResistanceTries);
    for (const engine::JsonValue& layer : root["checkLayers"].Elements()) {
        const int index = GamePhysicsLayers::NameToLayer(layer.String());
        // A negative index means an unknown name; it must not reach the mask below.
        if (index < 0) {
            layer.Fail("a layer the game has");
        }
        // Layers are merged by OR, so a name listed twice changes nothing.
        values.checkLayerMask |= engine::LayerMask::Layer(index);
    }
    return ResistanceFatalityConfigSo(values);
}

} // namespace vexium
