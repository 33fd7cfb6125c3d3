#pragma once

#include "engine/core/Component.h"

namespace vexium {

// What the weapons need of a breakable chest, which they aim at before anything else and whose
// spotlight they light: the rewards' chest is this component (found through its collider, tagged
// "Chest").
class ChestTarget : public engine::Component {
public:
    // Shows or hides the spotlight; showing one already shown changes nothing, showing a hidden one
    // restarts its animation from the first frame.
    virtual void ToggleSpotlight(bool e) = 0;
};

} // namespace vexium
