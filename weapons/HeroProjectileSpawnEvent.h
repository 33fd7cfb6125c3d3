#pragma once

#include "core/events/IObserverEvent.h"
#include "data/augments/AugmentType.h"
#include "engine/core/Object.h"

namespace vexium {

class ProjectileController;

// A bullet of the hero's own weapons (not a clone's) has been fired; the bouncing and piercing
// powers may take it under control.
class HeroProjectileSpawnEvent : public IObserverEvent {
public:
    HeroProjectileSpawnEvent(ProjectileController& heroProjectile, AugmentType outerSpawnBy)
        : heroProjectile_(heroProjectile), outerSpawnBy_(outerSpawnBy) {}

    // nullptr once the bullet is destroyed.
    ProjectileController* HeroProjectile() const { return heroProjectile_.Get(); }
    // The power that fired an extra bullet; None for the weapon's own shots.
    AugmentType OuterSpawnBy() const { return outerSpawnBy_; }

private:
    engine::Ref<ProjectileController> heroProjectile_;
    AugmentType outerSpawnBy_;
};

} // namespace vexium
