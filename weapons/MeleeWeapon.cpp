/*
 * Runs a melee attack from target choice to damage. Shoot scans, picks a position, spends a round
 * and starts ApplyAttack, which plays a random attack and, until its time is up, turns the zone
 * with the pivot, gathers the enemies on the ray and strikes them. The strike collider is on only
 * during that loop. Thrown bullets take a separate path: the animation event calls SendProjectile,
 * which fires from the tip.
 */
#include "weapons/MeleeWeapon.h"

#include "core/events/PubSubService.h"
#include "core/types/WorldTextType.h"
#include "core/utilities/QuaternionExtension.h"
#include "enemies/shared/Damageable.h"
#include "enemies/shared/GotProjectileDamageEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "weapons/MeleeAttackZone.h"
#include "weapons/ProjectilePoolSystem.h"
#include "weapons/WeaponSO.h"

namespace vexium {

void MeleeWeapon::SetAttackZone(MeleeAttackZone& zone) {
    attackZone_.Reset(&zone);
}

void MeleeWeapon::SetAnimationPoints(engine::GameObject& rootPoint, engine::GameObject& leavePoint) {
    animationRootPoint_.Reset(&rootPoint);
    animationLeavePoint_.Reset(&leavePoint);
}

void MeleeWeapon::SetWeaponData(std::shared_ptr<WeaponSO> weaponSO, IHeroController& heroController,
                                bool isPlayerClone, bool isDouble, int wpIndex) {
    Weapon::SetWeaponData(std::move(weaponSO), heroController, isPlayerClone, isDouble, wpIndex);
    // A weapon that has just been given its data starts with the strike collider off, however the
    // template left it.
    SetAttackColliderEnabled(false);
}

void MeleeWeapon::SetMagazineSize() {
    SetClipSize(WeaponData()->ClipSize());
    SetCurrentAmmoInClip(WeaponData()->ClipSize());
}

void MeleeWeapon::OnDisable() {
    // An attack cut short by a disable leaves no live strike collider behind.
    SetAttackColliderEnabled(false);
    Weapon::OnDisable();
}

engine::RoutineHandle MeleeWeapon::Shoot() {
    UpdateShootTargets();
    AfterScan();
    // An empty handle means that no attack began: no round is spent and no cooldown is raised on
    // either early return.
    if (!HasTargets()) {
        return {};
    }
    const std::optional<engine::Vector3> target = ChooseTargetPosition();
    if (!target) {
        return {};
    }
    BeforeAttack();
    SetCurrentAmmoInClip(CurrentAmmoInClip() - 1);
    UpdateBulletCounter();
    // The reload is announced as soon as the last round is counted, before the attack plays: a
    // clip of 3 goes 2, 1, 0 and announces on the third shot.
    if (CurrentAmmoInClip() <= 0) {
        RaiseCooldownEvent(ReloadTime(), WeaponIndex());
    }
    // The position is passed by value, so the attack keeps its aim even if the target moves or
    // dies meanwhile.
    return StartRoutine(ApplyAttack(target->XY()));
}

engine::Routine MeleeWeapon::ApplyAttack(engine::Vector2 mainTargetPosition) {
    PlayCue();
    RotateWeaponTowardsTarget(GetShotDirection(engine::Vector3(mainTargetPosition)));
    const int usable = attacksConfig_ ? attacksConfig_->UsableAttacks() : 0;
    MeleeAttackZone* const zone = attackZone_.Get();
    if (usable == 0 || zone == nullptr) {
        // Logged once per weapon object, since later shots can end here again.
        if (!reportedNoAttack_) {
            engine::Log::Error("The melee weapon " + GetGameObject().Name() + " has no attack to play.");
            reportedNoAttack_ = true;
        }
        SetShotApplied(true);
        co_return;
    }
    const int attackIndex = GetWorld().Rng().Range(0, usable);
    // The entry needs no null check: UsableAttacks never exceeds the number of entries, so an
    // index below it has one.
    const double animationTime = attacksConfig_->GetAttackConfig(attackIndex)->AttackAnimationTime();

    // Must come before the first fill, or enemies struck by the previous attack would be passed
    // over in this one.
    zone->ClearAttackTargets();
    SetTrigger(attacksConfig_->GetAttackTrigger(attackIndex));
    SetAttackColliderEnabled(true);
    AlignZone();
    double timer = 0.0;
    while (timer < animationTime) {
        // Waiting first means that nothing is struck in the frame that sets the trigger. With an
        // attack of 0.5 seconds and frames of 0.2 the timer reads 0.2, 0.4 and 0.6, so there are
        // three strike passes, the last just past the end.
        co_await engine::NextFrame();
        timer += GetWorld().Time().DeltaTime();
        AlignZone();
        zone->FillCurrentFrameAttackTargets();
        ApplyEnemiesAttack();
    }
    SetAttackColliderEnabled(false);
    SetShotApplied(true);
}

void MeleeWeapon::ApplyEnemiesAttack() {
    MeleeAttackZone* const zone = attackZone_.Get();
    for (Damageable* const enemy : zone->CurrentFrameAttackTargets()) {
        // The damage or a listener of the hit channel may remove the enemy. The reference shows
        // whether it is still there to be published, and the position is copied beforehand for the
        // same reason.
        const engine::Ref<Damageable> struck(enemy);
        const engine::Vector2 at = enemy->GetTransform().Position().XY();
        // Built separately for each enemy, so damage, crit and knock-back can differ within one
        // swing.
        const ProjectilePoolSystem::AttackStats stats =
            ProjectilePoolSystem::ConstructAttackStats(*WeaponData(), Damage(), GetWorld().Rng());
        enemy->TakeOuterDamage(stats.damage, stats.isCrit, stats.isKnockBack, "", WorldTextType::EnemyHit);
        if (enemyHit_) {
            enemyHit_->RaiseEvent(at);
        }
        if (Damageable* const stillThere = struck.Get()) {
            PubSubService::Publish(GotProjectileDamageEvent(*stillThere));
        }
    }
    zone->HandleCurrentFrameTargetsApplied();
}

// The direction comes from the animation's present pose, not from the shot's target: a pivot at
// (1, 1) and a tip at (1, 3) give (0, 1).
void MeleeWeapon::FireEvent() {
    const engine::GameObject* const root = animationRootPoint_.Get();
    const engine::GameObject* const leave = animationLeavePoint_.Get();
    if (root == nullptr || leave == nullptr) {
        return;
    }
    const engine::Vector2 tip = leave->GetTransform().Position().XY();
    // Zero when the tip sits on the pivot.
    const engine::Vector2 direction = (tip - root->GetTransform().Position().XY()).Normalized();
    FireBulletFrom(engine::Vector3(tip), engine::Vector3(direction),
                   QuaternionExtension::LookTowardsDirection2D(direction));
}

// Only the direction follows the pivot; the ray still starts at the zone's own position. It is
// repeated each frame because the animation keeps turning the pivot.
void MeleeWeapon::AlignZone() {
    MeleeAttackZone* const zone = attackZone_.Get();
    const engine::GameObject* const root = animationRootPoint_.Get();
    if (zone != nullptr && root != nullptr) {
        zone->GetTransform().SetRight(root->GetTransform().Right());
    }
}

void MeleeWeapon::SetAttackColliderEnabled(bool enabled) {
    if (const MeleeAttackZone* const zone = attackZone_.Get()) {
        if (engine::Collider2D* const collider = zone->AttackCollider()) {
            collider->SetEnabled(enabled);
        }
    }
}

} // namespace vexium
