#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
}

namespace vexium {

// A part that proposes the way an enemy should walk toward its target; the movement turns toward
// it while the navigation says it is available, and walks straight at the target otherwise.
class EnemyMovementNavigationBase : public engine::Component {
public:
    virtual bool IsNavigationAvailable() const = 0;
    virtual engine::Vector3 GetPreferMovementDirection() const = 0;
    // Readies the navigation for a new life of its enemy.
    virtual void InitializeMovementNavigation() = 0;
    // What to walk to (nothing: no target); with `recalculateDirection` the proposal is worked out
    // at once instead of at the next check.
    virtual void ApplyTarget(engine::GameObject* target, bool recalculateDirection) = 0;
};

} // namespace vexium
