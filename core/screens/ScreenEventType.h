#pragma once

namespace vexium {

// The steps of a screen's show and hide that its listeners hear about.
enum class ScreenEventType : int {
    Show = 0,
    Shown = 1,
    Hide = 2,
    Hidden = 3,
};

} // namespace vexium
