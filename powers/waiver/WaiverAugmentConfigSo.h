#pragma once

#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace vexium {

// One growing circle of a Waiver use.
struct WaiverCircleEffect {
    // Size at the circle's start as a share of the full radius.
    float startRadiusPercent = 0.0f;
    // Seconds from the start size to the full size.
    float raiseCircleLength = 1.0f;
    // Seconds the circle lasts, growing and then at full size.
    float animationLength = 1.0f;
};

// Waiver's circles, its effect and its cooldown per level.
class WaiverAugmentConfigSo {
public:
    static constexpr std::string_view kAssetPath = "Powers/WaiverAugment";

    struct Settings {
        float waiverRadius = 0.0f;
        float physicsTickTimeDelta = 0.1f;
        float applyEffectTime = 1.1f;
        float reversControlValue = -0.5f;
        bool testMode = false;
        float testModeDeltaTime = 10.0f;
    };

    WaiverAugmentConfigSo() = default;
    WaiverAugmentConfigSo(Settings settings, std::vector<WaiverCircleEffect> circles,
                          std::vector<float> cooldowns)
        : settings_(settings), waiverCircleEffects_(std::move(circles)),
          waiverCooldownList_(std::move(cooldowns)) {}

    // The data file's values; the class's own (no circles and no levels, with an error in the log)
    // when it cannot be read.
    static WaiverAugmentConfigSo Load(const engine::Resources& assets);
    // Throws naming the field for a missing or out-of-range value. The step time and each circle's
    // raise length must be above 0: the circles' loop would otherwise never end or divide by zero.
    static WaiverAugmentConfigSo FromJson(const nlohmann::json& json);

    float WaiverRadius() const { return settings_.waiverRadius; }
    float PhysicsTickTimeDelta() const { return settings_.physicsTickTimeDelta; }
    float ApplyEffectTime() const { return settings_.applyEffectTime; }
    float ReversControlValue() const { return settings_.reversControlValue; }
    const std::vector<WaiverCircleEffect>& WaiverCircleEffects() const { return waiverCircleEffects_; }
    std::size_t Count() const { return waiverCooldownList_.size(); }
    // The cooldown of an entry, shortened by the test delta in test mode.
    float operator[](std::size_t index) const {
        return waiverCooldownList_.at(index) - (settings_.testMode ? settings_.testModeDeltaTime : 0.0f);
    }
    float GetDeltaTime() const { return settings_.testMode ? settings_.testModeDeltaTime : 0.0f; }

private:
    Settings settings_;
    std::vector<WaiverCircleEffect> waiverCircleEffects_;
    std::vector<float> waiverCooldownList_;
};

} // namespace vexium
