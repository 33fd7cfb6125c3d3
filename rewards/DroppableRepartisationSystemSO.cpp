/*
 * Reads the settings of the reward bursts from JSON and checks the ranges during reading, so an
 * out-of-range value is reported against its own field.
 */
#include "rewards/DroppableRepartisationSystemSO.h"

#include "engine/persist/JsonValue.h"

namespace vexium {

namespace {

// Shared by the pickup counts and the amounts: 0 is accepted, -1 is refused.
int Count(const engine::JsonValue& root, const char* field) {
    const int value = root[field].Int();
    if (value < 0) {
        root[field].Fail("must be 0 or more");
    }
    return value;
}

} // namespace

DroppableRepartisationSystemSO DroppableRepartisationSystemSO::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    DroppableRepartisationSystemSO so;
    so.screenBoomOpacity = root["screenBoomOpacity"].Float();
    // Both ends are allowed, so 0 and 1 load while 1.2 is refused.
    if (so.screenBoomOpacity < 0.0f || so.screenBoomOpacity > 1.0f) {
        root["screenBoomOpacity"].Fail("must lie between 0 and 1");
    }
    so.levelUps = root["levelUps"].Float();
    if (so.levelUps < 0.0f) {
        root["levelUps"].Fail("must be 0 or more");
    }
    so.shardsMiniboss = Count(root, "shardsMiniboss");
    so.shardsMinibossAmount = Count(root, "shardsMinibossAmount");
    so.shardsBoss = Count(root, "shardsBoss");
    so.shardsBossAmount = Count(root, "shardsBossAmount");
    so.shardsStart = Count(root, "shardsStart");
    return so;
}

} // namespace vexium
