#include "powers/supremacy/SupremacyFatalityConfigSo.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"
#include "engine/platform/Random.h"

namespace vexium {

namespace {

// Far beyond any tuning of the game: a slow or a damage a hundred times the weapon's, a minute
// between attacks or of slow, ten seconds between strikes.
constexpr float kMaxSupremacyShare = 100.0f;
constexpr float kMaxSupremacySeconds = 60.0f;
constexpr float kMaxSupremacyStrikeDelay = 10.0f;
// An attack every frame or faster would strike without end.
constexpr float kMinSupremacyAttackInterval = 0.1f;

} // namespace

SupremacyFatalityConfigSo SupremacyFatalityConfigSo::Load(const engine::Resources& assets) {
    return LoadDataFile<SupremacyFatalityConfigSo>(
               assets, kAssetPath, {"Supremacy fatality", "its lightning keeps its default tuning"})
        .value_or(SupremacyFatalityConfigSo{});
}

SupremacyFatalityConfigSo SupremacyFatalityConfigSo::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    Values values;
    values.slowMovementModifier = root["slowMovementModifier"].FloatIn(0.0f, kMaxSupremacyShare);
    values.weaponDamagePercent = root["weaponDamagePercent"].FloatIn(0.0f, kMaxSupremacyShare);
    values.slowMotionLength = root["slowMotionLength"].FloatIn(0.0f, kMaxSupremacySeconds);
    values.attackInterval = root["attackInterval"].FloatIn(kMinSupremacyAttackInterval, kMaxSupremacySeconds);
    values.minSpawnDelay = root["minSpawnDelay"].FloatIn(0.0f, kMaxSupremacyStrikeDelay);
    values.maxSpawnDelay = root["maxSpawnDelay"].FloatIn(0.0f, kMaxSupremacyStrikeDelay);
    values.supremacyLightningScale = root["supremacyLightningScale"].FloatIn(0.0f, kMaxSupremacyShare);
    values.supremacyAnimationTime = root["supremacyAnimationTime"].FloatIn(0.0f, kMaxSupremacySeconds);
    return SupremacyFatalityConfigSo(values);
}

float SupremacyFatalityConfigSo::GetRandomSpawnDelay(engine::Random& random) const {
    return random.Range(values_.minSpawnDelay, values_.maxSpawnDelay);
}

} // namespace vexium
