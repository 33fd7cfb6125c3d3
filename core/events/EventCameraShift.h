#pragma once

#include "core/events/IObserverEvent.h"
#include "engine/math/Vector.h"

namespace vexium {

// A request to shift the camera towards an enemy. The camera shift listens for it while enabled;
// nothing publishes it yet.
class EventCameraShift : public IObserverEvent {
public:
    explicit EventCameraShift(engine::Vector3 enemyPos = {}) : enemyPos_(enemyPos) {}

    engine::Vector3 EnemyPos() const { return enemyPos_; }

private:
    engine::Vector3 enemyPos_;
};

} // namespace vexium
