/*
 * Carries a boss from hand-out through death to release. StartDeathAnimation starts the death
 * clip, stops the parts that move or attack, then hands over to the BossDiedDelay routine. That
 * routine kills the ordinary enemies nearby and raises the died event before its wait; after it,
 * it releases the enemy, restores the art's scale and publishes the closing events. Being switched
 * off leads to OnDisable, which readies the parts for the next life. The parts are held as
 * references that are looked up at each use, so an absent one is skipped.
 */
#include "enemies/bosses/BossDeathAnimationHandler.h"

#include "core/events/EventBossSpawned.h"
#include "core/events/PubSubService.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/bosses/BazookaAttackControl.h"
#include "enemies/bosses/BazookaChargePreparationAnimator.h"
#include "enemies/bosses/BazookaDamageable.h"
#include "enemies/bosses/BazookaMovementController.h"
#include "enemies/bosses/BossControllerBase.h"
#include "enemies/bosses/ChargeAttackProcessControl.h"
#include "enemies/bosses/UniqueAttacksControl.h"
#include "enemies/events/EnemyDiedEvent.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/shared/AugmentsPhysicsExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "flow/playback/TimeController.h"

#include <utility>

namespace vexium {

void BossDeathAnimationHandler::SetParts(engine::Animator& animator, EnemyDamageable& enemyDamageable,
                                         EnemyMovementController* enemyMovementController,
                                         UniqueAttacksControl* uniqueAttacksControl) {
    animator_.Reset(&animator);
    enemyDamageable_.Reset(&enemyDamageable);
    enemyMovementController_.Reset(enemyMovementController);
    uniqueAttacksControl_.Reset(uniqueAttacksControl);
}

// Appended behind the controllers already listed, so it is stopped after them; adding one twice is
// not checked and would call its OnKill twice.
void BossDeathAnimationHandler::AddBossController(BossControllerBase& bossController) {
    bossControllers_.emplace_back(&bossController);
}

void BossDeathAnimationHandler::SetBazookaParts(BazookaParts parts,
                                                UniqueAttacksControl& uniqueAttacksControl) {
    bazooka_ = std::move(parts);
    // Replaces the reference stored by SetParts, so this call has to come second: a later SetParts
    // would overwrite it, even with null.
    uniqueAttacksControl_.Reset(&uniqueAttacksControl);
}

void BossDeathAnimationHandler::OnEnable() {
    PubSubService::Publish(EventBossSpawned(engine::Ref<engine::GameObject>(&GetGameObject()), true, false));
}

// Everything is stopped before the routine starts, so listeners to the died event meet a boss that
// no longer moves or attacks.
void BossDeathAnimationHandler::StartDeathAnimation(std::shared_ptr<EventEnemyDied> enemyDied,
                                                    EnemyDeathType deathType, KilledEnemyType killedEnemyType,
                                                    engine::Ref<EnemyController> enemyController,
                                                    float poofSize, EnemyDeathReasonType enemyDeathReasonType,
                                                    bool hasBeenFrozen,
                                                    ExperienceLootType experienceLootType) {
    if (engine::Animator* const animator = animator_.Get()) {
        // Taken before the trigger, while the art still has its living size; BossDiedDelay puts it
        // back after the release.
        enemyScale_ = animator->GetTransform().LocalScale();
        animator->SetTrigger(Death);
    }
    if (EnemyDamageable* const damageable = enemyDamageable_.Get()) {
        damageable->ToggleSpotlight(false);
        // The dying boss can no longer be hit, nor touch the hero.
        damageable->SetEnabled(false);
        // This switches off the child that holds the hit box, not the root, so the routine started
        // below can still run here.
        damageable->GetGameObject().SetActive(false);
    }
    if (engine::Rigidbody2D* const body = GetGameObject().GetComponent<engine::Rigidbody2D>()) {
        // Switching the movement component off does not clear the speed the body already has, so
        // it is zeroed separately.
        body->SetVelocity(engine::Vector2{});
    }
    if (EnemyMovementController* const movement = enemyMovementController_.Get()) {
        movement->SetEnabled(false);
    }
    // The movement reference serves as the sign that this boss has Bazooka parts; without it the
    // other four are left alone, even if set.
    if (bazooka_.bazookaMovement.Get() != nullptr) {
        if (BazookaDamageable* const damageable = bazooka_.bazookaDamageable.Get()) {
            damageable->DeactivateAttackRoutine();
        }
        // A wind-up under way ends here too, so no dash starts from the dead body.
        if (BazookaChargePreparationAnimator* const aim = bazooka_.bazookaAim.Get()) {
            aim->ResetArrow();
        }
        if (ChargeAttackProcessControl* const dash = bazooka_.bazookaAttack.Get()) {
            dash->OnKill();
        }
        if (BazookaAttackControl* const attacks = bazooka_.bazookaAttackControl.Get()) {
            attacks->ToDefaultState();
        }
    }
    if (UniqueAttacksControl* const uniqueAttacks = uniqueAttacksControl_.Get()) {
        uniqueAttacks->ToDefaultState();
    }
    // A copy: a controller's OnKill may change the list.
    const std::vector<engine::Ref<BossControllerBase>> controllers = bossControllers_;
    for (const engine::Ref<BossControllerBase>& controller : controllers) {
        if (BossControllerBase* const live = controller.Get()) {
            live->OnKill();
        }
    }
    // At most one death routine is kept: a repeated call drops the earlier one together with its
    // pending release, and the full wait starts again.
    StopRoutine(bossDiedRoutine_);
    bossDiedRoutine_ = {};
    bossDiedRoutine_ = StartRoutine(BossDiedDelay(std::move(enemyDied), deathType, killedEnemyType,
                                                  std::move(enemyController), poofSize, enemyDeathReasonType,
                                                  hasBeenFrozen, experienceLootType));
}

// The parameters are taken by value because a coroutine keeps its own copies across the wait, when
// StartDeathAnimation has long returned.
engine::Routine BossDeathAnimationHandler::BossDiedDelay(
    std::shared_ptr<EventEnemyDied> enemyDied, EnemyDeathType deathType, KilledEnemyType killedEnemyType,
    engine::Ref<EnemyController> enemyController, float poofSize, EnemyDeathReasonType enemyDeathReasonType,
    bool hasBeenFrozen, ExperienceLootType experienceLootType) {
    const EnemyDamageable* const damageable = enemyDamageable_.Get();
    // Both ranks are read before the wait and kept, as they also choose the events published after
    // the release. Without a damageable both are false: no neighbours are killed and no boss event
    // follows.
    const bool isBoss = damageable != nullptr && damageable->IsBoss();
    const bool isMiniBoss = damageable != nullptr && damageable->IsMiniBoss();
    if (isBoss || isMiniBoss) {
        KillAllEnemiesAfterDeath();
    }
    if (enemyDied) {
        enemyDied->RaiseEvent(enemyController, deathType, poofSize, killedEnemyType, enemyDeathReasonType,
                              experienceLootType, hasBeenFrozen);
    }
    // With the default delay of 2.3 seconds and the 1.6 second clip of BossDeathArt, the wait
    // outlasts the fade by 0.7 seconds, so the boss is not released in mid-clip.
    co_await engine::WaitForSeconds(deathObjectDestroyDelay_);

    // The release switches this object off, which stops this routine at its next wait: everything
    // below still runs.
    if (EnemyController* const controller = enemyController.Get()) {
        controller->DestroyEnemy();
    }
    if (engine::Animator* const animator = animator_.Get()) {
        // ToDefaultState resets the art's position but not its scale, so the size saved at the
        // start of the death is restored here.
        animator->GetTransform().SetLocalScale(enemyScale_);
    }
    const engine::Ref<engine::GameObject> self(&GetGameObject());
    // The flags tell the cases apart: a hand-out sends true and false, a mini-boss's end false and
    // false, a boss's end false and true.
    if (isMiniBoss) {
        PubSubService::Publish(EventBossSpawned(self, false, false));
    }
    if (isBoss) {
        PubSubService::Publish(EventBossSpawned(self, false, true));
    }
    // Looked up afresh, since the release above may have ended the controller's life; without it
    // or its damageable no EnemyDiedEvent is sent. BossFenceEnemiesService counts by this event,
    // so the fence of a boss dying this way stands until the wait is over.
    EnemyController* const controller = enemyController.Get();
    if (EnemyDamageable* const died =
            controller != nullptr ? controller->AttachedEnemyDamageable() : nullptr) {
        PubSubService::Publish(EnemyDiedEvent(*died, enemyDeathReasonType));
    }
}

void BossDeathAnimationHandler::KillAllEnemiesAfterDeath() {
    const engine::Vector3 centre = GetTransform().Position();
    // The search is flat, by x and y only, and uses the member array as its buffer, so the array's
    // size bounds how many colliders are considered.
    const std::vector<EnemyDamageable*> around =
        AugmentsPhysicsExtensions::GetEnemiesTargetsNonAlloc<EnemyDamageable>(
            GetWorld(), engine::Vector2{centre.x, centre.y}, KillAllRadius, killAllColliders_);
    // Held by reference: a death may switch other enemies off or bring new ones in.
    std::vector<engine::Ref<EnemyDamageable>> victims;
    victims.reserve(around.size());
    for (EnemyDamageable* const enemy : around) {
        // The rank test also keeps the dying boss itself off the list.
        if (!enemy->IsBoss() && !enemy->IsMiniBoss() && !enemy->IsElite()) {
            victims.emplace_back(enemy);
        }
    }
    // Killing starts only once the list is complete, and each reference is checked again, because
    // an earlier death in this loop may have removed a later victim.
    for (const engine::Ref<EnemyDamageable>& victim : victims) {
        if (EnemyDamageable* const enemy = victim.Get()) {
            enemy->ApplyDeath();
        }
    }
}

// Runs at each switch-off, whether by the release in BossDiedDelay or without a death, so the
// parts are reset in both cases.
void BossDeathAnimationHandler::OnDisable() {
    if (TimeController* const time = TimeController::I()) {
        time->NormalizeTimeScale(false);
    }
    ToDefaultState();
}

// Undoes the switching-off done by StartDeathAnimation. The Bazooka parts, the unique attacks and
// the listed controllers are not restarted here.
void BossDeathAnimationHandler::ToDefaultState() {
    if (EnemyDamageable* const damageable = enemyDamageable_.Get()) {
        damageable->SetEnabled(true);
        damageable->GetGameObject().SetActive(true);
    }
    if (EnemyMovementController* const movement = enemyMovementController_.Get()) {
        movement->SetEnabled(true);
    }
    if (engine::Animator* const animator = animator_.Get()) {
        animator->GetTransform().SetLocalPosition(engine::Vector3{});
        animator->Rebind();
    }
}

} // namespace vexium
