/*
 * Builds the Waiver settings from their JSON data file. Load hands the path to the shared loader
 * and, when that yields nothing, returns a default object whose Count() is 0, so every level is
 * ignored and a use ends without a step. FromJson reads each field with its own limits and only
 * then builds the object.
 */
#include "powers/waiver/WaiverAugmentConfigSo.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"

namespace vexium {

namespace {

// Far beyond any circle of the game.
constexpr float kMaxWaiverRadius = 20.0f;
constexpr float kMaxWaiverSeconds = 600.0f;
constexpr float kMaxReverseControl = 10.0f;

} // namespace

WaiverAugmentConfigSo WaiverAugmentConfigSo::Load(const engine::Resources& assets) {
    return LoadDataFile<WaiverAugmentConfigSo>(assets, kAssetPath,
                                               {"Waiver augment", "its levels change nothing"})
        .value_or(WaiverAugmentConfigSo{});
}

WaiverAugmentConfigSo WaiverAugmentConfigSo::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    Settings settings;
    // The raise length has no upper limit: one longer than animationLength ends the circle before
    // full size. Start 0.2, raise 2 s and length 1 s stop near 0.6.
    settings.waiverRadius = root["waiverRadius"].FloatIn(0.0f, kMaxWaiverRadius);
    settings.physicsTickTimeDelta = root["physicsTickTimeDelta"].FloatAbove(0.0f);
    settings.applyEffectTime = root["applyEffectTime"].FloatIn(0.0f, kMaxWaiverSeconds);
    settings.reversControlValue = root["reversControlValue"].FloatIn(-kMaxReverseControl, kMaxReverseControl);
    settings.testMode = root["testMode"].Bool();
    settings.testModeDeltaTime = root["testModeDeltaTime"].FloatIn(0.0f, kMaxWaiverSeconds);
    std::vector<WaiverCircleEffect> circles;
    for (const engine::JsonValue& entry : root["waiverCircleEffects"].Elements()) {
        circles.push_back({entry["startRadiusPercent"].FloatIn(0.0f, 1.0f),
                           entry["raiseCircleLength"].FloatAbove(0.0f),
                           entry["animationLength"].FloatIn(0.0f, kMaxWaiverSeconds)});
    }
    std::vector<float> cooldowns;
    // Entry 0 is level 1's cooldown, so the file's order is the level order.
    for (const engine::JsonValue& entry : root["waiverCooldownList"].Elements()) {
        cooldowns.push_back(entry.FloatIn(0.0f, kMaxWaiverSeconds));
    }
    return WaiverAugmentConfigSo(settings, std::move(circles), std::move(cooldowns));
}

} // namespace vexium
