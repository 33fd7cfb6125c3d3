/*
 * Reads Ruination's tuning from its data file, checks each number against a range, and draws the
 * random laser delays. Load falls back to the default values, whose laser count is 0, when no
 * config comes back from the file.
 */
#include "powers/ruination/RuinationFatalityConfigSo.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"
#include "engine/platform/Random.h"

namespace vexium {

namespace {

// Far beyond any tuning of the game.
constexpr int kMaxRuinationLasers = 100;
constexpr int kMaxRuinationDamage = 1000000;
constexpr float kMaxRuinationSeconds = 600.0f;
constexpr float kMaxRuinationLaserSeconds = 10.0f;
constexpr float kMaxRuinationRadius = 20.0f;
// A volley every frame or faster would never end.
constexpr float kMinRuinationCooldown = 0.1f;

} // namespace

RuinationFatalityConfigSo RuinationFatalityConfigSo::Load(const engine::Resources& assets) {
    return LoadDataFile<RuinationFatalityConfigSo>(assets, kAssetPath,
                                                   {"Ruination fatality", "its volleys drop no laser"})
        .value_or(RuinationFatalityConfigSo{});
}

RuinationFatalityConfigSo RuinationFatalityConfigSo::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    Values values;
    values.lasersAmount = root["lasersAmount"].IntIn(0, kMaxRuinationLasers);
    values.laserDamage = root["laserDamage"].IntIn(0, kMaxRuinationDamage);
    values.activationCooldown =
        root["activationCooldown"].FloatIn(kMinRuinationCooldown, kMaxRuinationSeconds);
    values.minDelay = root["minDelay"].FloatIn(0.0f, kMaxRuinationLaserSeconds);
    // The lower bound is the minimum just read, so minDelay must be read first; 0.3 followed by a
    // maximum of 0.2 is rejected, which keeps the range for GetRandomDelay in order.
    values.maxDelay = root["maxDelay"].FloatIn(values.minDelay, kMaxRuinationLaserSeconds);
    values.fromPlayerRadius = root["fromPlayerRadius"].FloatIn(0.0f, kMaxRuinationRadius);
    values.laserLength = root["laserLength"].FloatIn(0.0f, kMaxRuinationLaserSeconds);
    // Bounded by the length read above: with a length of 0.7, a strike at 0.7 is accepted and one
    // at 0.8 is not.
    values.laserStrikeTime = root["laserStrikeTime"].FloatIn(0.0f, values.laserLength);
    return RuinationFatalityConfigSo(values);
}

float RuinationFatalityConfigSo::GetRandomDelay(engine::Random& random) const {
    return random.Range(values_.minDelay, values_.maxDelay);
}

} // namespace vexium
