/*
 * Turns the fence's JSON section into a checked config. Optional fields keep the struct's defaults
 * when absent, the templates come from code, and a value out of range fails the whole load.
 */
#include "enemies/bosses/BossFenceConfigSo.h"

#include "core/utilities/JsonEnumField.h"
#include "core/utilities/JsonVector.h"
#include "enemies/bosses/BossFence.h"
#include "enemies/bosses/FenceWall.h"
#include "engine/persist/JsonValue.h"

namespace vexium {

BossFenceConfigSo BossFenceConfigSo::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    BossFenceConfigSo config;
    config.bossFenceTemplate = BossFence::Template();
    config.fenceWallTemplate = FenceWall::Template();
    config.obstacleCheckDelay = root.FloatOr("obstacleCheckDelay", config.obstacleCheckDelay);
    // A spacing of 0 would put all checks of a side on one spot. The negated test also refuses
    // NaN, as do those below. The default passes, so only a value from the file can fail.
    if (!(config.obstacleCheckDelay > 0.0f)) {
        root["obstacleCheckDelay"].Fail("must be above 0");
    }
    if (const std::optional<engine::JsonValue> radius = root.Find("obstacleCheckRadius")) {
        config.obstacleCheckRadius = radius->FloatIn(0.01f, 100.0f);
    }
    config.bossSpawnAvailable = root.BoolOr("bossSpawnAvailable", config.bossSpawnAvailable);
    config.miniBossSpawnAvailable = root.BoolOr("miniBossSpawnAvailable", config.miniBossSpawnAvailable);
    if (const std::optional<engine::JsonValue> mask = root.Find("checkSpawnPossibleMask")) {
        // A mask in the file replaces the default layer instead of adding to it; an empty list
        // leaves no blocking layer.
        config.checkSpawnPossibleMask.clear();
        for (const engine::JsonValue& layer : mask->Elements()) {
            config.checkSpawnPossibleMask.push_back(layer.String());
        }
    }
    config.criticalSpawnTries = root.IntOr("criticalSpawnTries", config.criticalSpawnTries);
    if (config.criticalSpawnTries < 1) {
        root["criticalSpawnTries"].Fail("must be at least 1");
    }
    if (const std::optional<engine::JsonValue> offset = root.Find("fromBorderOffset")) {
        config.fromBorderOffset = ReadVector2(*offset);
        // Zero is allowed and means no margin.
        if (!(config.fromBorderOffset.x >= 0.0f && config.fromBorderOffset.y >= 0.0f)) {
            offset->Fail("an offset from the borders cannot be negative");
        }
    }
    // Without this list no kind has a size, so none gets a fence.
    if (const std::optional<engine::JsonValue> sizes = root.Find("fenceSizeConfigs")) {
        for (const engine::JsonValue& entry : sizes->Elements()) {
            FenceSizeConfig size;
            // One entry may serve several kinds, which then share its size and offset.
            for (const engine::JsonValue& kind : entry["fenceEnemies"].Elements()) {
                size.fenceEnemies.push_back(JsonEnumField<EnemyType>(kind));
            }
            size.fenceSize = ReadVector2(entry["fenceSize"]);
            if (!(size.fenceSize.x > 0.0f) || !(size.fenceSize.y > 0.0f)) {
                entry["fenceSize"].Fail("a fence needs a width and a height");
            }
            size.maxPlayerOffset = entry["maxPlayerOffset"].FloatIn(0.0f, 100.0f);
            config.fenceSizeConfigs.push_back(std::move(size));
        }
    }
    return config;
}

} // namespace vexium
