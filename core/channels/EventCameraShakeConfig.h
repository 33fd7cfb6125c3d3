#pragma once

namespace vexium {

// A requested camera shake.
struct EventCameraShakeConfig {
    float Duration = 0.0f;
    float Amplitude = 0.0f;
    float Frequency = 0.0f;
};

} // namespace vexium
