/*
 * Reads the clone's three tuning numbers from the data file, each held to a range, and falls back
 * to the default values when the loader returns nothing. The clone's template does not come from
 * the file; DestructionFatalityTemplate adds it to a copy of the config later.
 */
#include "powers/destruction/DestructionFatalityConfigSo.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"

namespace vexium {

namespace {

// Far beyond any tuning of the game.
constexpr float kMaxDestructionShare = 100.0f;
constexpr float kMaxDestructionDistance = 10.0f;
constexpr float kMaxDestructionSpeed = 100.0f;

} // namespace

DestructionFatalityConfigSo DestructionFatalityConfigSo::Load(const engine::Resources& assets) {
    return LoadDataFile<DestructionFatalityConfigSo>(
               assets, kAssetPath, {"Destruction fatality", "its clone keeps its default tuning"})
        .value_or(DestructionFatalityConfigSo{});
}

DestructionFatalityConfigSo DestructionFatalityConfigSo::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    Values values;
    values.damageModifier = root["damageModifier"].FloatIn(0.0f, kMaxDestructionShare);
    // Zero is accepted: the clone then still halts about 0.14 units from the hero, where
    // HeroCloneMovement's squared minimum of 0.02 takes over.
    values.playerOffsetDistance = root["playerOffsetDistance"].FloatIn(0.0f, kMaxDestructionDistance);
    values.cloneMovementSpeed = root["cloneMovementSpeed"].FloatIn(0.0f, kMaxDestructionSpeed);
    return DestructionFatalityConfigSo(values);
}

} // namespace vexium
