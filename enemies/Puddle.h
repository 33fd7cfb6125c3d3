#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace vexium {

// The tuning of a puddle.
struct PuddleStatsSO {
    int damage = 0;
};

// A hazard on the ground left by puddlers. It hurts the hero only while `canAttack` is set.
class Puddle : public engine::Component {
public:
    bool canAttack = false;
    std::shared_ptr<const PuddleStatsSO> puddleStats = std::make_shared<const PuddleStatsSO>();
};

} // namespace vexium
