#include "enemies/bosses/MassBossLandingZone.h"

namespace vexium {

void MassBossLandingZone::ShootProjectile(engine::Vector2 /*direction*/) {
    SpawnZone();
}

void MassBossLandingZone::SpawnZone() {
    StopRoutine(lifeRoutine_);
    lifeRoutine_ = StartRoutine(LifeTime());
}

void MassBossLandingZone::OnDisable() {
    // Back to the pool whenever it goes out, once: the pool has stopped listening by then.
    RaiseOnReleaseEvent();
}

engine::Routine MassBossLandingZone::LifeTime() {
    co_await engine::WaitForSeconds(LifeSeconds);
    RaiseOnReleaseEvent();
}

} // namespace vexium
