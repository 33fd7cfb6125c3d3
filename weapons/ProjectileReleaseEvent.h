#pragma once

#include "core/events/IObserverEvent.h"
#include "engine/core/Object.h"

namespace vexium {

class ProjectileController;

// A hero bullet (not a clone's) is going back to its pool; the piercing power forgets it.
class ProjectileReleaseEvent : public IObserverEvent {
public:
    explicit ProjectileReleaseEvent(vexium::ProjectileController& projectile)
        : projectileController_(projectile) {}

    // nullptr once the bullet is destroyed.
    vexium::ProjectileController* ProjectileController() const { return projectileController_.Get(); }

private:
    engine::Ref<vexium::ProjectileController> projectileController_;
};

} // namespace vexium
