#include "powers/rampage/RampageFatalityConfigSo.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"

namespace vexium {

namespace {

// Far beyond any tuning of the game: a minute of rampage, explosions across the screen.
constexpr int kMaxRampageDamage = 1000000;
constexpr float kMaxRampageSeconds = 60.0f;
constexpr float kMaxRampageRange = 20.0f;
constexpr float kMaxRampageSize = 5.0f;
// A hero shrunk below a tenth of its size would be lost from sight.
constexpr float kMinRampageSize = 0.1f;
// A tick every frame or faster would explode without end.
constexpr float kMinRampageTick = 0.02f;

} // namespace

RampageFatalityConfigSo RampageFatalityConfigSo::Load(const engine::Resources& assets) {
    return LoadDataFile<RampageFatalityConfigSo>(assets, kAssetPath,
                                                 {"Rampage fatality", "its rampage keeps its default tuning"})
        .value_or(RampageFatalityConfigSo{});
}

RampageFatalityConfigSo RampageFatalityConfigSo::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    Values values;
    values.explosionDamage = root["explosionDamage"].IntIn(0, kMaxRampageDamage);
    values.rampageTime = root["rampageTime"].FloatIn(0.0f, kMaxRampageSeconds);
    values.fromPlayerExplosionRange = root["fromPlayerExplosionRange"].FloatIn(0.0f, kMaxRampageRange);
    values.playerRampageSizeModifier =
        root["playerRampageSizeModifier"].FloatIn(kMinRampageSize, kMaxRampageSize);
    values.enemyExplosionRange = root["enemyExplosionRange"].FloatIn(0.0f, kMaxRampageRange);
    values.explosionCheckTick = root["explosionCheckTick"].FloatIn(kMinRampageTick, kMaxRampageSeconds);
    return RampageFatalityConfigSo(values);
}

} // namespace vexium
