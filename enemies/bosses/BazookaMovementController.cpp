/*
 * Moves the Bazooka one physics step at a time towards the hero of the current run. Nothing moves
 * until the one-time initialisation has handed over the stats and the attack control, and each
 * step gives way to a death or a running attack. Enabling puts the body back at rest and starts
 * listening for the death event; disabling stops listening. The death handler uses the same reset,
 * then takes the body out of the simulation, which the next enabling undoes.
 */
#include "enemies/bosses/BazookaMovementController.h"

#include "enemies/EnemyDamageable.h"
#include "enemies/bosses/BazookaAttackControl.h"
#include "enemies/bosses/BazookaStatsSo.h"
#include "enemies/shared/EnemyConfig.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "hero/HeroController.h"

#include <utility>

namespace vexium {

void BazookaMovementController::InitializeBazookaMovement(std::shared_ptr<const BazookaStatsSo> bazookaStats,
                                                          BazookaAttackControl& bazookaAttackControl) {
    // Null stats leave the component uninitialised, so a later call with real stats still takes
    // effect.
    if (initialized_ || bazookaStats == nullptr) {
        return;
    }
    bazookaStats_ = std::move(bazookaStats);
    bazookaAttackControl_ = bazookaAttackControl;
    initialized_ = true;
}

void BazookaMovementController::ToInitialState() {
    if (!initialized_) {
        return;
    }
    if (engine::Rigidbody2D* const body = rb_.Get()) {
        body->SetSimulated(true);
        body->SetVelocity(engine::Vector2{});
    }
    if (engine::GameObject* const path = pathToTargetObject_.Get()) {
        path->SetActive(false);
    }
}

void BazookaMovementController::OnEnable() {
    // The reset does nothing before the initialisation, but the death listener below is added
    // either way.
    ToInitialState();
    if (EnemyDamageable* const damageable = enemyDamageable_.Get()) {
        damageable->OnDiedEvent.AddListener(this, &BazookaMovementController::OnDied);
    }
}

void BazookaMovementController::OnDisable() {
    if (EnemyDamageable* const damageable = enemyDamageable_.Get()) {
        damageable->OnDiedEvent.RemoveListener(this, &BazookaMovementController::OnDied);
    }
}

void BazookaMovementController::OnDied(std::shared_ptr<const EnemyConfig> /*enemyConfig*/) {
    // The reset has to come first: it switches the simulation on, so running it after the lines
    // below would put the dead body back into the physics.
    ToInitialState();
    // A dead Bazooka neither moves nor collides until its next life.
    if (engine::Rigidbody2D* const body = rb_.Get()) {
        body->SetSimulated(false);
    }
}

void BazookaMovementController::FixedUpdate() {
    if (!initialized_) {
        return;
    }
    const RunContext* const run = run_.get();
    const HeroController* const hero = run != nullptr ? run->hero.Get() : nullptr;
    const EnemyDamageable* const damageable = enemyDamageable_.Get();
    const BazookaAttackControl* const attacks = bazookaAttackControl_.Get();
    engine::Rigidbody2D* const body = rb_.Get();
    // An early return leaves movement_ untouched, so Movement() goes on reporting the last walking
    // direction during an attack or after death.
    if (hero == nullptr || body == nullptr || (damageable != nullptr && damageable->IsDead()) ||
        (attacks != nullptr && attacks->AttackProcessActive())) {
        return;
    }
    const engine::Vector2 own = body->Position();
    const engine::Vector2 toHero = hero->GetTransform().Position().XY() - own;
    if (engine::SpriteRenderer* const art = art_.Get()) {
        art->SetFlipX(toHero.x > 0.0f);
    }
    // Normalising makes the speed independent of the distance: with a moveSpeed of 2 and a step of
    // 0.02 s, the body moves 0.04 units whether the hero is near or far.
    movement_ = toHero.Normalized();
    body->MovePosition(own + movement_ * bazookaStats_->moveSpeed * GetWorld().Time().FixedDeltaTime());
}

} // namespace vexium
