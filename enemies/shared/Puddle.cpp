/*
 * Runs a puddle on three timers started together at each enable, for its lifetime, its attack
 * windows and its art; none waits for another.
 */
#include "enemies/shared/Puddle.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"

namespace vexium {

void Puddle::Awake() {
    animator_.Reset(GetGameObject().GetComponentInChildren<engine::Animator>(true));
}

void Puddle::OnEnable() {
    // The object is reused, so flags and routines left from its last use are cleared before the
    // timers start again.
    SetArtFlag(IsDying, false);
    SetArtFlag(IsIdle, false);
    canAttack = false;
    StopAllRoutines();
    StartRoutine(LifetimeRoutine());
    StartRoutine(AttackRoutine());
    StartRoutine(AnimationRoutine());
}

engine::Routine Puddle::LifetimeRoutine() {
    co_await engine::WaitForSeconds(puddleStats->secondsLeast);
    ReturnToPool();
}

// With the default 1 second between damage, windows open at about 1.00, 2.02 and 3.04 seconds, as
// each window's 0.02 adds to the period.
engine::Routine Puddle::AttackRoutine() {
    while (GetGameObject().ActiveInHierarchy()) {
        canAttack = false;
        co_await engine::WaitForSeconds(puddleStats->secondsBetweenDamage);
        canAttack = true;
        co_await engine::WaitForSeconds(AttackWindowSeconds);
    }
}

engine::Routine Puddle::AnimationRoutine() {
    co_await engine::WaitForSeconds(AppearSeconds);
    SetArtFlag(IsIdle, true);
    // With the default 5 seconds, idling starts at 0.5 and dying at 0.5 + (5 - 1) = 4.5, half a
    // second before the release.
    co_await engine::WaitForSeconds(puddleStats->secondsLeast - DyingLeadSeconds);
    SetArtFlag(IsDying, true);
}

void Puddle::SetArtFlag(std::string_view flag, bool value) {
    if (engine::Animator* const animator = animator_.Get()) {
        animator->SetBool(flag, value);
    }
}

} // namespace vexium
