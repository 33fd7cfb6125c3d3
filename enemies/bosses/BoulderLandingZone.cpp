/*
 * Raises the release event once the boulders' flying time has passed, counted anew from each
 * ShootProjectile call.
 */
#include "enemies/bosses/BoulderLandingZone.h"

namespace vexium {

void BoulderLandingZone::ShootProjectile(engine::Vector2 /*direction*/) {
    StopRoutine(lifeTime_);
    lifeTime_ = {};
    lifeTime_ = StartRoutine(LifeTime());
}

engine::Routine BoulderLandingZone::LifeTime() {
    co_await engine::WaitForSeconds(vasiliyStats->projectileFlyingTime);
    RaiseOnReleaseEvent();
}

} // namespace vexium
