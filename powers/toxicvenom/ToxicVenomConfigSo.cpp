/*
 * Reads and checks the tuning values of ToxicVenom. Load hands the asset to the shared file loader
 * and falls back to the built-in defaults, while FromJson checks the fields one by one and builds
 * the configuration only after they have all passed.
 */
#include "powers/toxicvenom/ToxicVenomConfigSo.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"
#include "engine/platform/Random.h"

#include <string>

namespace vexium {

namespace {

// Far beyond any venom of the game.
constexpr float kMaxVenomSeconds = 60.0f;
constexpr float kMaxVenomRadius = 20.0f;
// The same number as the slots in the cache the control passes to its splash search.
constexpr int kMaxVenomTargets = 50;
// The value is a plain multiplier of the base damage, so 1 means the whole base damage and 100 a
// hundred times it.
constexpr float kMaxVenomDamagePercent = 100.0f;
// The venom ticks twice a second: an effect of a quarter second or less rounds to no tick.
constexpr float kShortestEffectTime = 0.25f;

} // namespace

ToxicVenomConfigSo ToxicVenomConfigSo::Load(const engine::Resources& assets) {
    return LoadDataFile<ToxicVenomConfigSo>(assets, kAssetPath,
                                            {"ToxicVenom augment", "its levels change nothing"})
        .value_or(ToxicVenomConfigSo{});
}

ToxicVenomConfigSo ToxicVenomConfigSo::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    Settings settings;
    settings.animationTime = root["animationTime"].FloatIn(0.0f, kMaxVenomSeconds);
    // The JSON value is kept, not just its text, so that a failed parse can be reported on this
    // field.
    const engine::JsonValue ease = root["animationEase"];
    const std::optional<engine::Ease> parsed = engine::ParseEase(ease.String());
    if (!parsed) {
        ease.Fail("is not an easing curve");
    }
    settings.animationEase = *parsed;
    const engine::JsonValue effectTime = root["effectTime"];
    settings.effectTime = effectTime.FloatIn(0.0f, kMaxVenomSeconds);
    // The bound itself is refused: 0.25 s doubles to 0.5 and rounds to 0 ticks, while 0.3 s
    // doubles to 0.6 and rounds to 1.
    if (settings.effectTime <= kShortestEffectTime) {
        effectTime.Fail("must be above " + std::to_string(kShortestEffectTime) + " s to tick at all");
    }
    settings.splashRadius = root["splashRadius"].FloatIn(0.0f, kMaxVenomRadius);
    settings.minSplashDelay = root["minSplashDelay"].FloatIn(0.0f, kMaxVenomSeconds);
    // The smallest delay is the lower bound here, which keeps the range used by GetRandomDelay in
    // order; with a minimum of 0.1, a maximum of 0.05 is rejected.
    settings.maxSplashDelay = root["maxSplashDelay"].FloatIn(settings.minSplashDelay, kMaxVenomSeconds);
    settings.toxicEffectRadius = root["toxicEffectRadius"].FloatIn(0.0f, kMaxVenomRadius);
    settings.targetsAmount = root["targetsAmount"].IntIn(0, kMaxVenomTargets);
    std::vector<ToxicVenomConfigUnit> units;
    for (const engine::JsonValue& entry : root["toxicVenomConfigUnits"].Elements()) {
        // Both members are floats filled by position, so this order must match
        // ToxicVenomConfigUnit.
        units.push_back({entry["hpDamagePercent"].FloatIn(0.0f, kMaxVenomDamagePercent),
                         entry["procChance"].FloatIn(0.0f, 1.0f)});
    }
    return ToxicVenomConfigSo(settings, std::move(units));
}

float ToxicVenomConfigSo::GetRandomDelay(engine::Random& random) const {
    return random.Range(settings_.minSplashDelay, settings_.maxSplashDelay);
}

} // namespace vexium
