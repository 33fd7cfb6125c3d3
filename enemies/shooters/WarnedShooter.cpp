/*
 * Drives a shooter's repeating cycle, with its row deciding the details. OnEnable starts
 * ShootRoutine, which waits, shows the sign, waits again and calls Fire; Fire aims through ShotAim
 * and RaiseShot sends the result out on one channel. Parts, row and channels are set from outside,
 * and a part, channel or hero that is absent is skipped. shot_ carries the aim from Fire to
 * RaiseShot and keeps it afterwards.
 */
#include "enemies/shooters/WarnedShooter.h"

#include "enemies/movement/EnemyMovementController.h"
#include "engine/core/Transform.h"

namespace vexium {

void WarnedShooter::SetParts(const Parts& parts) {
    warningSign_.Reset(parts.warningSign);
    animator_.Reset(parts.animator);
    movement_.Reset(parts.movement);
    body_.Reset(parts.body);
}

void WarnedShooter::OnEnable() {
    // A new enable replaces the running cycle, so two never fire side by side.
    StopRoutine(shootRoutine_);
    shootRoutine_ = StartRoutine(ShootRoutine());
}

void WarnedShooter::OnDisable() {
    StopRoutine(shootRoutine_);
    shootRoutine_ = {};
    // The cycle may be cut off during the warning, before Fire could hide the sign.
    ShowWarning(false);
}

// Shots come pauseSeconds_ + row_.warningSeconds apart: a pause of 2 and a warning of 1 give one
// about every 3 seconds, the first of them 3 seconds after the enable.
engine::Routine WarnedShooter::ShootRoutine() {
    while (true) {
        co_await engine::WaitForSeconds(pauseSeconds_);
        ShowWarning(true);
        co_await engine::WaitForSeconds(row_.warningSeconds);
        Fire();
    }
}

void WarnedShooter::Fire() {
    if (!row_.hidesWarningLast) {
        ShowWarning(false);
    }
    // Held still for the shot: what it was moving with stops; it walks on from the next step.
    EnemyMovementController* const movement = row_.stopsToShoot ? movement_.Get() : nullptr;
    if (row_.stopsToShoot) {
        if (movement != nullptr) {
            movement->ChangeEnemyMove(false, true);
        }
        if (engine::Rigidbody2D* const body = body_.Get()) {
            body->SetVelocity(engine::Vector2::Zero());
        }
    }
    // Without a hero nothing is raised or triggered and shot_ keeps its earlier aim, while the
    // walk and the sign are still put back below.
    if (const engine::Transform* const hero = ShotAim::HeroTransform(run_.get())) {
        shot_ = ShotAim::At(GetTransform().Position(), hero->Position());
        // Only the turn is dropped; the direction still points at the hero.
        if (!row_.rotatesShot) {
            shot_.rotation = engine::Quaternion::Identity();
        }
        if (row_.triggerBeforeShot) {
            SetTrigger();
        }
        RaiseShot();
        if (!row_.triggerBeforeShot) {
            SetTrigger();
        }
    }
    if (movement != nullptr) {
        movement->ChangeEnemyMove(true, false);
    }
    if (row_.hidesWarningLast) {
        ShowWarning(false);
    }
}

void WarnedShooter::RaiseShot() {
    // A row that names a projectile uses the defined channel alone: if that channel or the
    // template is absent nothing is raised, and row_.channel is not tried instead.
    if (!row_.projectile.empty()) {
        if (channels_.definedShoot && definedProjectile_) {
            channels_.definedShoot->RaiseEvent(shot_.position, shot_.direction, shot_.rotation,
                                               row_.projectile, definedProjectile_);
        }
        return;
    }
    switch (row_.channel) {
    case ShotChannel::Arty:
        if (channels_.artyShoot) {
            channels_.artyShoot->RaiseEvent(shot_.position, shot_.direction, shot_.rotation, isElite_);
        }
        return;
    case ShotChannel::Craig:
        if (channels_.craigShoot) {
            channels_.craigShoot->RaiseEvent(shot_.position, shot_.direction, shot_.rotation, isElite_);
        }
        return;
    case ShotChannel::Jellybean:
        if (channels_.jellybeanShoot) {
            channels_.jellybeanShoot->RaiseEvent(shot_.position, shot_.direction, shot_.rotation);
        }
        return;
    // This channel takes no rotation, so the turn chosen in Fire is not sent.
    case ShotChannel::Policeman:
        if (channels_.policemanShoot) {
            channels_.policemanShoot->RaiseEvent(shot_.position, shot_.direction);
        }
        return;
    }
}

void WarnedShooter::SetTrigger() {
    if (row_.trigger.empty()) {
        return;
    }
    if (engine::Animator* const animator = animator_.Get()) {
        animator->SetTrigger(row_.trigger);
    }
}

void WarnedShooter::ShowWarning(bool shown) {
    if (engine::GameObject* const sign = warningSign_.Get()) {
        sign->SetActive(shown);
    }
}

} // namespace vexium
