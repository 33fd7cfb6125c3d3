#pragma once

#include "engine/input/InputCall.h"
#include "engine/input/InputValue.h"

#include <optional>
#include <string>

namespace engine {

enum class PressBehavior {
    PressOnly = 0,       // press: started, performed; release: canceled
    ReleaseOnly = 1,     // press: started; release: performed (the action then waits again)
    PressAndRelease = 2, // press: started, performed; release: performed, canceled
};

// The one interaction bindings may carry: "Press(behavior=2, pressPoint=0.5)". It turns the
// binding's actuation into a press and a release, past the press point and back below three
// quarters of it; the value moving while held fires nothing.
struct PressInteraction {
    PressBehavior behavior = PressBehavior::PressOnly;
    float pressPoint = InputValue::kDefaultPressPoint;

    float ReleasePoint() const { return pressPoint * 0.75f; }

    // Reads an interactions list: empty for none, at most one entry, and only Press.
    static std::optional<std::optional<PressInteraction>> FromList(std::string_view interactions,
                                                                   std::string& error);
};

} // namespace engine
