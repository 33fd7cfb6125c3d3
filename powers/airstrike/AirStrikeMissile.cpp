/*
 * Plays one rocket from mark to blast and then reports that it is done. ActivateMissile resets the
 * parts and starts MissileProcess, which waits, drops the rocket, calls Explode and, after the
 * blast's time, runs the callback. ResetMissile also runs when the component is disabled, so a
 * pooled missile carries no routine, tween or blast picture into its next use. A reset in
 * mid-flight ends the process without running the callback.
 */
#include "powers/airstrike/AirStrikeMissile.h"

#include "core/types/WorldTextType.h"
#include "enemies/DamageTags.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/shared/AugmentsPhysicsExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/TweenBindings.h"

#include <vector>

namespace vexium {

namespace {

// How high above its point the rocket starts its fall, in world units: the flight the rocket's
// clip would play, standing in for the art.
constexpr float kRocketFallHeight = 2.5f;

} // namespace

void AirStrikeMissile::SetParts(engine::Animator& targetAnimator, engine::Animator& rocketAnimator,
                                engine::TrailRenderer& rocketTrail,
                                engine::SpriteRenderer& explosionRenderer) {
    targetAnimator_ = targetAnimator;
    rocketAnimator_ = rocketAnimator;
    rocketRenderer_ = rocketTrail;
    targetExplosionRenderer_ = explosionRenderer;
}

void AirStrikeMissile::ActivateMissile(float activationDelay, float explosionRadius, int damage,
                                       CompleteCallback onComplete) {
    // The reset must come before the new routine starts: it stops whatever missileProcessRoutine_
    // holds, so afterwards it would stop the new one.
    ResetMissile();
    missileProcessRoutine_ =
        StartRoutine(MissileProcess(activationDelay, explosionRadius, damage, std::move(onComplete)));
}

bool AirStrikeMissile::Flying() const {
    const engine::Animator* const rocket = rocketAnimator_.Get();
    return rocket != nullptr && rocket->GetGameObject().ActiveSelf();
}

// Restores the waiting state: mark shown, rocket hidden, trail and blast picture empty. Each part
// is checked separately, so a missing one does not keep the others from being reset.
void AirStrikeMissile::ResetMissile() {
    StopRoutine(missileProcessRoutine_);
    missileProcessRoutine_ = {};
    fallTween_.Kill();
    exploded_ = false;
    if (engine::Animator* const target = targetAnimator_.Get()) {
        target->GetGameObject().SetActive(true);
        target->Rebind();
    }
    if (engine::Animator* const rocket = rocketAnimator_.Get()) {
        rocket->Rebind();
        rocket->GetGameObject().SetActive(false);
    }
    if (engine::TrailRenderer* const trail = rocketRenderer_.Get()) {
        trail->Clear();
    }
    if (engine::SpriteRenderer* const explosion = targetExplosionRenderer_.Get()) {
        explosion->SetSprite("");
    }
}

// With the config's default delay of 1.5 seconds, the blast comes about 1.67 seconds after the
// start and the callback at about 1.92.
engine::Routine AirStrikeMissile::MissileProcess(float activationDelay, float explosionRadius, int damage,
                                                 CompleteCallback onComplete) {
    co_await engine::WaitForSeconds(activationDelay);
    if (engine::Animator* const rocket = rocketAnimator_.Get()) {
        engine::GameObject& rocketObject = rocket->GetGameObject();
        // The rocket is raised while still hidden, so it first appears at the top of its fall.
        rocketObject.GetTransform().SetLocalPosition({0.0f, kRocketFallHeight, 0.0f});
        rocketObject.SetActive(true);
        // Clearing after the jump to the start height keeps the trail from drawing a streak from
        // the rocket's last position.
        if (engine::TrailRenderer* const trail = rocketRenderer_.Get()) {
            trail->Clear();
        }
        rocket->Play(kRocketState);
        // The empty target is the local origin, which is the missile's own point, so the rocket
        // lands there when the flight time ends.
        fallTween_ = engine::TweenLocalMove(rocketObject.GetTransform(), {}, kRocketFlyTime);
    }
    co_await engine::WaitForSeconds(kRocketFlyTime);
    Explode(explosionRadius, damage);
    co_await engine::WaitForSeconds(kExplosionAnimTime);
    // The handle is emptied before the callback. If handing the missile back disables it,
    // ResetMissile runs from inside this routine and would otherwise stop the very routine that is
    // making the call.
    missileProcessRoutine_ = {};
    if (onComplete) {
        onComplete(*this);
    }
}

void AirStrikeMissile::Explode(float explosionRadius, int damage) {
    // The tween and the flight wait have equal lengths, so the tween may still have a step left;
    // killing it ends the movement before the rocket is hidden.
    fallTween_.Kill();
    exploded_ = true;
    if (engine::Animator* const rocket = rocketAnimator_.Get()) {
        rocket->GetGameObject().SetActive(false);
    }
    if (engine::Animator* const target = targetAnimator_.Get()) {
        target->SetTrigger(kExplosionTrigger);
    }
    if (engine::SpriteRenderer* const explosion = targetExplosionRenderer_.Get()) {
        explosion->SetSprite(kExplosionSprite);
        // The size is a diameter, so the picture matches the area searched for enemies: a radius
        // of 1 gives a picture 2 units across.
        explosion->SetSize({2.0f * explosionRadius, 2.0f * explosionRadius});
    }
    const std::vector<EnemyDamageable*> found =
        AugmentsPhysicsExtensions::GetEnemiesTargetsNonAlloc<EnemyDamageable>(
            GetWorld(), GetTransform().Position().XY(), explosionRadius, enemiesCollidersCache_);
    // A kill inside the loop may take another struck enemy's object away; the refs tell which are left.
    const std::vector<engine::Ref<EnemyDamageable>> struck(found.begin(), found.end());
    for (const engine::Ref<EnemyDamageable>& enemy : struck) {
        if (EnemyDamageable* const target = enemy.Get()) {
            target->TakeOuterDamage(damage, DamageTags::AirStrikeAugment, WorldTextType::EnemyHit);
        }
    }
}

} // namespace vexium
