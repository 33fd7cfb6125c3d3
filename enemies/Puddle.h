#pragma once

#include "core/events/MulticastEvent.h"
#include "engine/core/Component.h"

#include <memory>

namespace vexium {

// The tuning of a puddle.
struct PuddleStatsSO {
    int damage = 0;
};

// A hazard on the ground left by puddlers. It hurts the hero only while `canAttack` is set. It is
// pooled: it asks its pool to take it back when it is done, and whenever it is switched off.
class Puddle : public engine::Component {
public:
    // (sender, puddle): both this puddle.
    using ReleaseEvent = MulticastEvent<Puddle&, Puddle&>;

    bool canAttack = false;
    std::shared_ptr<const PuddleStatsSO> puddleStats = std::make_shared<const PuddleStatsSO>();

    // Asks the pool to take the puddle back.
    void ReturnToPool() { OnRelease.Invoke(*this, *this); }

    // The pool listens while the puddle is out and leaves before it switches it off.
    ReleaseEvent OnRelease;

protected:
    void OnDisable() override { ReturnToPool(); }
};

} // namespace vexium
