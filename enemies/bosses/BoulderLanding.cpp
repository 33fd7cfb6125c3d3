/*
 * Raises the release event 1.3 seconds after the latest ShootProjectile call, since each call
 * replaces the countdown before it.
 */
#include "enemies/bosses/BoulderLanding.h"

namespace vexium {

void BoulderLanding::ShootProjectile(engine::Vector2 /*direction*/) {
    StopRoutine(lifeTime_);
    lifeTime_ = {};
    lifeTime_ = StartRoutine(LifeTime());
}

engine::Routine BoulderLanding::LifeTime() {
    co_await engine::WaitForSeconds(LifeSeconds);
    RaiseOnReleaseEvent();
}

} // namespace vexium
