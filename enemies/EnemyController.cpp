/*
 * Carries an enemy through one life: it passes the spawn's modifiers to the stats and resets the
 * parts, steps the state machine on request, and raises the release event at the end. Awake
 * registers the states and Start wires and enters them, so both must have run before Update steps
 * the machine.
 */
#include "enemies/EnemyController.h"

#include "enemies/EnemyDamageable.h"
#include "enemies/EnemyStatsController.h"
#include "enemies/EnemyVisualPartsContainer.h"
#include "enemies/shared/CreatureInitializeController.h"
#include "enemies/shared/Damageable.h"
#include "enemies/states/AttackState.h"
#include "enemies/states/MoveState.h"
#include "flow/playback/AudioManager.h"

#include <utility>

namespace vexium {

void EnemyController::SetParts(CreatureInitializeController* creatureInitializeController,
                               EnemyStatsController* enemyStatsController,
                               EnemyVisualPartsContainer* enemyVisualPartsContainer,
                               EnemyDamageable* enemyDamageable) {
    creatureInitializeController_.Reset(creatureInitializeController);
    enemyStatsController_.Reset(enemyStatsController);
    enemyVisualPartsContainer_.Reset(enemyVisualPartsContainer);
    enemyDamageable_.Reset(enemyDamageable);
}

void EnemyController::InitializeEnemy(
    std::shared_ptr<const LocationEnemiesParamsModifiers> locationEnemyParamsModifiers) {
    CreatureInitializeController* const initializer = creatureInitializeController_.Get();
    if (initializer == nullptr) {
        return;
    }
    initializer->Initialize();
    if (EnemyStatsController* const stats = enemyStatsController_.Get()) {
        // Comes before the controllers are initialised, because the damage intake reads maximum
        // health and damage just once, in its InitializeOnEnable; modifiers set later would not
        // change this life's health.
        stats->LocateEnemyLocationModifiers(std::move(locationEnemyParamsModifiers));
    }
    initializer->InitializeControllersOnEnable();
}

void EnemyController::DestroyEnemy() {
    RaiseRelease();
}

void EnemyController::ReturnEnemyToPool() {
    RaiseRelease();
}

void EnemyController::Awake() {
    if (EnemyDamageable* const damageable = enemyDamageable_.Get()) {
        CacheThing<Damageable>(*damageable);
    }
    fsm_.SetInitialState<enemy::MoveState>();
    fsm_.AddState<enemy::MoveState>();
    fsm_.AddState<enemy::AttackState>();
}

void EnemyController::Start() {
    fsm_.WireUp(*this);
    fsm_.Start();
}

void EnemyController::Update() {
    if (!machineMayMove_) {
        return;
    }
    // Cleared before the step, so an AttackingChanged call made while the machine updates is kept
    // for the next frame rather than wiped.
    machineMayMove_ = false;
    fsm_.Update();
}

void EnemyController::OnEnable() {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->EnemySpawnFX();
    }
}

void EnemyController::OnDisable() {
    RaiseRelease();
}

void EnemyController::RaiseRelease() {
    OnRelease.Invoke(*this, *this);
}

} // namespace vexium
