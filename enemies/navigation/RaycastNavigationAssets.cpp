/*
 * Turns one JSON data file into the navigation's two read-only config objects. FromJson reads the
 * ray settings under "config" first, then the location list under "limits". The first unsound
 * value ends the reading with an exception, so a half-filled pair never gets out.
 */
#include "enemies/navigation/RaycastNavigationAssets.h"

#include "core/physics/GamePhysicsLayers.h"
#include "core/utilities/DataFileLoader.h"
#include "core/utilities/JsonEnumField.h"
#include "engine/persist/JsonValue.h"
#include "engine/persist/Resources.h"

#include <string>

namespace vexium {

RaycastNavigationAssets RaycastNavigationAssets::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    const engine::JsonValue configJson = root["config"];
    RaycastMovementNavConfigSo config;
    // A check every frame at most, a ray or a few hundred, a ray that reaches somewhere.
    config.checkDelay = configJson["checkDelay"].FloatIn(0.0f, 60.0f);
    config.raysCount = configJson["raysCount"].IntIn(1, 360);
    config.rayLength = configJson["rayLength"].FloatIn(0.01f, 1000.0f);
    config.raysOffsetEulerAngle = configJson["raysOffsetEulerAngle"].FloatIn(-360.0f, 360.0f);
    config.needToDrawRaycastGizmos = configJson["needToDrawRaycastGizmos"].Bool();
    // Each name adds its layer to the mask by OR, so order and repeats make no difference, and an
    // empty list leaves the mask at its default.
    for (const engine::JsonValue& layerName : configJson["interactionLayers"].Elements()) {
        const int layer = GamePhysicsLayers::NameToLayer(layerName.String());
        // A negative index marks an unknown name and must not get as far as the mask.
        if (layer < 0) {
            layerName.Fail("\"" + layerName.String() + "\" is no layer of the game");
        }
        config.interactionLayer |= engine::LayerMask::Layer(layer);
    }
    // The range read above has 0 as its lower bound, and this refuses 0 itself: 0.2 passes, 0 does
    // not. Being a negated comparison, it refuses NaN too.
    if (!(config.checkDelay > 0.0f)) {
        configJson["checkDelay"].Fail("the delay between checks must be above 0");
    }
    if (config.raysCount < 1) {
        configJson["raysCount"].Fail("a check needs at least one ray");
    }
    if (!(config.rayLength > 0.0f)) {
        configJson["rayLength"].Fail("the rays must be longer than 0");
    }

    RaycastMovementNavLimitsSo limits;
    for (const engine::JsonValue& location : root["limits"]["unavailableLocations"].Elements()) {
        limits.unavailableLocations.push_back(JsonEnumField<LocationType>(location));
    }
    // Both objects are shared as const, so their holders can keep them without one changing the
    // settings under another.
    return {std::make_shared<const RaycastMovementNavConfigSo>(config),
            std::make_shared<const RaycastMovementNavLimitsSo>(std::move(limits))};
}

std::optional<RaycastNavigationAssets> RaycastNavigationAssets::Load(const engine::Resources& assets) {
    return LoadDataFile<RaycastNavigationAssets>(assets, kAssetPath,
                                                 {"Enemy navigation", "enemies walk straight at the hero"});
}

} // namespace vexium
