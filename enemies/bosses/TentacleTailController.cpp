/*
 * Hurts and throws a hero in contact with the tail, then locks itself for tailAttackRate seconds.
 * OnTriggerStay2D takes the lock and starts AttackRoutine, which waits and opens it again, so
 * lasting contact hits once per wait. The boss's damageable arrives through GetDamageable, and its
 * death stops the hits. OnDisable opens the lock and announces the release.
 */
#include "enemies/bosses/TentacleTailController.h"

#include "core/physics/ColliderTags.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/bosses/TentaticlusDamageable.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Random.h"
#include "hero/HeroDamageable.h"
#include "hero/HeroMovementController.h"

namespace vexium {

void TentacleTailController::SetParts(std::shared_ptr<const TentaticlusGeneralSO> tentacleStats,
                                      TentaticlusDamageable& tentaticlusDamageable) {
    if (tentacleStats) {
        tentacleStats_ = std::move(tentacleStats);
    }
    tentaticlusDamageable_.Reset(&tentaticlusDamageable);
}

void TentacleTailController::GetDamageable(EnemyDamageable& damageable) {
    if (TentaticlusDamageable* const hitBox = tentaticlusDamageable_.Get()) {
        hitBox->GetDamageable(damageable);
    }
}

void TentacleTailController::OnTriggerStay2D(engine::Collider2D& other) {
    if (damageCycleActive_ || !other.CompareTag(ColliderTags::Player) || BossDead()) {
        return;
    }
    // Taken before the damage call, so further contact is turned away until AttackRoutine clears
    // it. With a rate of 2 s, steady contact hits at about 0, 2 and 4 s.
    damageCycleActive_ = true;
    // OnDisable opens the lock without ending the wait itself; an older wait left running would
    // open the new lock too early.
    StopRoutine(attackRoutine_);
    attackRoutine_ = {};
    attackRoutine_ = StartRoutine(AttackRoutine());
    engine::GameObject& object = other.GetGameObject();
    HeroDamageable* const hero = object.GetComponentInChildren<HeroDamageable>();
    if (hero == nullptr) {
        return;
    }
    HeroMovementController* const movement = object.GetComponent<HeroMovementController>();
    hero->TakeOuterDamage(tentacleStats_->tailDamage, "", WorldTextType::EnemyHit);
    if (movement != nullptr) {
        engine::Random& random = GetWorld().Rng();
        const float x = random.Range(-0.5f, 0.5f);
        const float y = random.Range(-1.0f, 0.0f);
        movement->TakeKnockback(engine::Vector3{x, y, 0.0f}.Normalized(), tentacleStats_->knockbackTimeTail,
                                tentacleStats_->knockbackForceTail);
    }
}

engine::Routine TentacleTailController::AttackRoutine() {
    co_await engine::WaitForSeconds(tentacleStats_->tailAttackRate);
    damageCycleActive_ = false;
}

bool TentacleTailController::BossDead() const {
    const TentaticlusDamageable* const hitBox = tentaticlusDamageable_.Get();
    const EnemyDamageable* const boss = hitBox != nullptr ? hitBox->CentralizedDamageable() : nullptr;
    return boss != nullptr && boss->IsDead();
}

void TentacleTailController::OnDisable() {
    // A tail taken from the pool again must not still be locked from its last life.
    damageCycleActive_ = false;
    OnRelease.Invoke(*this, *this);
}

} // namespace vexium
