/*
 * Places a strike's rockets one at a time and keeps track of those still out. TryActivateAirStrike
 * starts SpawnMissiles, which pauses before each point and calls PlaceMissile to take a rocket
 * from the pool and launch it. Each rocket's callback removes it from spawnedMissilesHashSet_ and
 * returns it to the pool. Initialize must come first, because the routine reads its delays from
 * the config.
 */
#include "powers/airstrike/AirStrikeMissilesControl.h"

#include "core/pooling/PoolingService.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "powers/airstrike/AirStrikeMissile.h"

#include <algorithm>

namespace vexium {

void AirStrikeMissilesControl::Initialize(std::shared_ptr<const AirStrikeConfigSo> config) {
    if (initialized_) {
        return;
    }
    airStrikeConfig_ = std::move(config);
    initialized_ = true;
}

bool AirStrikeMissilesControl::TryActivateAirStrike(std::vector<engine::Vector2> points, int missileDamage) {
    if (!initialized_) {
        return false;
    }
    // Only the placing stops here; rockets already launched run their own routines and still
    // explode.
    StopRoutine(spawnMissilesRoutine_);
    spawnMissilesRoutine_ = StartRoutine(SpawnMissiles(std::move(points), missileDamage));
    return true;
}

// The points are taken by value, so the routine owns them across its waits and does not depend on
// the caller's vector.
engine::Routine AirStrikeMissilesControl::SpawnMissiles(std::vector<engine::Vector2> points,
                                                        int missileDamage) {
    for (const engine::Vector2 point : points) {
        // The pause comes before the first rocket too. With the default range of 0.08 to 0.25
        // seconds, three points take roughly 0.24 to 0.75 seconds to place.
        co_await engine::WaitForSeconds(airStrikeConfig_->GetRandomSpawnDelay(GetWorld().Rng()));
        PlaceMissile(point, missileDamage);
    }
    spawnMissilesRoutine_ = {};
}

void AirStrikeMissilesControl::PlaceMissile(engine::Vector2 point, int missileDamage) {
    if (!airStrikeMissileTemplate_) {
        return;
    }
    AirStrikeMissile* const missile = PoolingService::GetObject<AirStrikeMissile>(airStrikeMissileTemplate_);
    if (missile == nullptr) {
        return;
    }
    missile->GetTransform().SetPosition({point.x, point.y, 0.0f});
    missile->GetGameObject().SetActive(true);
    spawnedMissilesHashSet_.emplace_back(*missile);
    // The callback holds a ref, not a bare this pointer, because the rocket may finish after this
    // control is gone; it then skips the list and still returns itself.
    const engine::Ref<AirStrikeMissilesControl> self(*this);
    missile->ActivateMissile(airStrikeConfig_->RocketActivationDelay(), airStrikeConfig_->ExplosionRadius(),
                             missileDamage, [self](AirStrikeMissile& done) {
                                 if (AirStrikeMissilesControl* const owner = self.Get()) {
                                     // Taken off the list before going back to the pool, so that
                                     // OnDestroy does not destroy a rocket the pool already holds.
                                     std::erase_if(owner->spawnedMissilesHashSet_,
                                                   [&done](const engine::Ref<AirStrikeMissile>& out) {
                                                       return out.Get() == &done;
                                                   });
                                 }
                                 PoolingService::ReturnObject(done);
                             });
}

void AirStrikeMissilesControl::OnDestroy() {
    // Placing stops first, so no new rocket can join the list while the ones still out are being
    // destroyed.
    StopRoutine(spawnMissilesRoutine_);
    spawnMissilesRoutine_ = {};
    for (const engine::Ref<AirStrikeMissile>& out : spawnedMissilesHashSet_) {
        if (AirStrikeMissile* const missile = out.Get()) {
            GetWorld().Destroy(missile->GetGameObject());
        }
    }
    spawnedMissilesHashSet_.clear();
    if (airStrikeMissileTemplate_) {
        PoolingService::DestroyPool(airStrikeMissileTemplate_);
    }
}

} // namespace vexium
