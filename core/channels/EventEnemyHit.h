#pragma once

#include "core/channels/HandlerEventChannel.h"
#include "engine/math/Vector.h"

namespace vexium {

// Where a hero projectile or melee strike hit an enemy.
class EventEnemyHit : public HandlerEventChannel<engine::Vector2> {
public:
    void RaiseEvent(engine::Vector2 position) { Raise(position); }
};

} // namespace vexium
