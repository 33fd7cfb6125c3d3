#pragma once

namespace vexium {

enum class ScreenFadeType {
    // The image goes from transparent to opaque and covers the screen.
    FadeIn = 0,
    // The image goes from opaque to transparent, then is hidden.
    FadeOut = 1,
};

} // namespace vexium
