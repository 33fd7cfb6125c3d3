#pragma once

#include "engine/core/Component.h"

namespace vexium {

// The base of a boss's own attack controllers. The boss death sequence calls OnKill on each, in
// the template's order, so each stops its attacks the moment the boss dies.
class BossControllerBase : public engine::Component {
public:
    virtual void OnKill() = 0;
};

} // namespace vexium
