/*
 * Plays a charge animation and hands the blast itself to the explosion part, then returns the
 * object to its pool. SetParts comes first, then SetRunContext and Explode in each use. The end of
 * the blast and the end of the run both lead to ReturnToPool, whichever comes first.
 */
#include "enemies/kinds/HumpExplosionControl.h"

#include "core/pooling/PoolingService.h"
#include "enemies/kinds/BobbyExplosionControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LegacyAnimation.h"
#include "flow/run/RunLifecycle.h"

namespace vexium {

void HumpExplosionControl::SetParts(BobbyExplosionControl& explosionControl,
                                    engine::LegacyAnimation& chargeAnimation) {
    explosionControl_.Reset(&explosionControl);
    chargeAnimation_.Reset(&chargeAnimation);
}

void HumpExplosionControl::SetRunContext(std::shared_ptr<const RunContext> run) {
    // Without the explosion part the run is dropped, not kept for later, so SetParts has to come
    // earlier.
    if (BobbyExplosionControl* const explosion = explosionControl_.Get()) {
        explosion->SetRunContext(std::move(run));
    }
}

void HumpExplosionControl::Explode(float explodeDelay, float explodeRadius, float explodeDamage,
                                   int /*explosionMask*/) {
    if (engine::LegacyAnimation* const charge = chargeAnimation_.Get()) {
        charge->Stop();
        charge->Play();
    }
    BobbyExplosionControl* const explosion = explosionControl_.Get();
    if (explosion == nullptr) {
        return;
    }
    const engine::Vector3 position = GetTransform().Position();
    // The callback fires after the delay, so it holds a checked reference rather than a bare
    // pointer to the hump.
    explosion->Explode(engine::Vector2{position.x, position.y}, explodeDelay, explodeRadius, explodeDamage,
                       [hump = engine::Ref<HumpExplosionControl>(this)](bool exploded) {
                           if (HumpExplosionControl* const self = hump.Get()) {
                               self->HandleExplosionEnd(exploded);
                           }
                       });
}

void HumpExplosionControl::HandleExplosionEnd(bool /*exploded*/) {
    ReturnToPool();
}

void HumpExplosionControl::ReturnToPool() {
    // Both the blast's callback and the run's end can get here; the active check keeps a hump
    // already returned from being returned twice.
    if (GetGameObject().ActiveSelf()) {
        PoolingService::ReturnObject(*this);
    }
}

void HumpExplosionControl::OnEnable() {
    RunLifecycle::Current().GameFinishedEvent.AddListener(this, &HumpExplosionControl::ReturnToPool);
}

void HumpExplosionControl::OnDisable() {
    RunLifecycle::Current().GameFinishedEvent.RemoveListener(this, &HumpExplosionControl::ReturnToPool);
}

} // namespace vexium
