#pragma once

#include "core/channels/EventCameraShakeConfig.h"
#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace vexium {

// A camera shake's settings as a data file holds them: seconds, world units and trembles per second.
// The values travel on the camera-shake channel as they are.
class CameraShakeConfig {
public:
    // The shake of a hit that reaches the hero.
    static constexpr std::string_view kHeroHitAssetPath = "Data/HeroHitCameraShake";

    CameraShakeConfig() = default;
    CameraShakeConfig(float duration, float amplitude, float frequency)
        : duration_(duration), amplitude_(amplitude), frequency_(frequency) {}

    float Duration() const { return duration_; }
    float Amplitude() const { return amplitude_; }
    float Frequency() const { return frequency_; }
    EventCameraShakeConfig ToEvent() const { return {duration_, amplitude_, frequency_}; }

    // No shake (all zero) with an error logged when the file is missing or not sound.
    static CameraShakeConfig Load(const engine::Resources& assets, std::string_view path);
    // Throws std::exception for a file without the three values.
    static CameraShakeConfig FromJson(const nlohmann::json& json);

private:
    float duration_ = 0.0f;
    float amplitude_ = 0.0f;
    float frequency_ = 0.0f;
};

} // namespace vexium
