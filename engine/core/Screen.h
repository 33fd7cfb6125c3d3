#pragma once

namespace engine {

// The display the game draws on, in pixels. Headless runs keep a phone-like portrait size so
// screen-space layout and projections behave as on the device.
struct Screen {
    int width = 1080;
    int height = 1920;
    float dpi = 420.0f;

    float Aspect() const {
        return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    }
};

} // namespace engine
