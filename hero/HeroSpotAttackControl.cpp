/*
 * Runs a timed loop that samples whether the hero is moving and flips one flag, activated_, from
 * the result. Enabling or a revive starts the loop, and disabling stops it. Each flip goes through
 * ChangeSpotEffectState, which updates the held weapons and then publishes the event.
 */
#include "hero/HeroSpotAttackControl.h"

#include "core/events/PubSubService.h"
#include "flow/run/RunLifecycle.h"
#include "hero/HeroController.h"
#include "hero/HeroDamageable.h"
#include "hero/HeroMovementController.h"
#include "hero/HeroSpotEffectStateChangedEvent.h"
#include "weapons/Weapon.h"

namespace vexium {

const HeroSpotAttackConfigSo& HeroSpotAttackControl::Config() const {
    // One shared default config, so the returned reference stays valid when no config was set.
    static const HeroSpotAttackConfigSo defaults;
    return parts_.heroSpotAttackConfig ? *parts_.heroSpotAttackConfig : defaults;
}

void HeroSpotAttackControl::OnEnable() {
    // The hero is active in a run from here on.
    ActivateWaitForSpot();
    RunLifecycle::Current().PlayerRevivedEvent.AddListener(this, &HeroSpotAttackControl::OnPlayerRevived);
}

void HeroSpotAttackControl::OnDisable() {
    RunLifecycle::Current().PlayerRevivedEvent.RemoveListener(this, &HeroSpotAttackControl::OnPlayerRevived);
    DeactivateSpotDelayRoutine();
}

void HeroSpotAttackControl::OnPlayerRevived() {
    // The checks ended with the death; the revived hero stands or walks again.
    ActivateWaitForSpot();
}

void HeroSpotAttackControl::ActivateWaitForSpot() {
    // Stopping the old routine first keeps two loops from running side by side, each with its own
    // timer.
    StopRoutine(spotDelayRoutine_);
    spotDelayRoutine_ = StartRoutine(CheckRoutine());
}

void HeroSpotAttackControl::DeactivateSpotDelayRoutine() {
    StopRoutine(spotDelayRoutine_);
    spotDelayRoutine_ = {};
}

engine::Routine HeroSpotAttackControl::CheckRoutine() {
    float checkTimer = 0.0f;
    const auto dead = [this] {
        // A missing damageable counts as alive, so the loop goes on.
        const HeroDamageable* const damageable = parts_.heroDamageable.Get();
        return damageable != nullptr && damageable->IsDead();
    };
    while (!dead()) {
        // The wait comes before the sample, so a death during it is noticed only after one more
        // sample.
        co_await engine::WaitForSeconds(Config().CheckDelay());
        const HeroMovementController* const movement = parts_.heroMovementController.Get();
        if (movement != nullptr && movement->IsMoving()) {
            checkTimer = 0.0f;
            if (activated_) {
                ChangeSpotEffectState(false);
            }
        } else if (!activated_) {
            // Adds the configured delay, not measured time. With a check every 0.1 s and an
            // activation delay of 0.5 s, the bonus comes on at about the fifth standing sample in
            // a row; one moving sample starts the count again.
            checkTimer += Config().CheckDelay();
            if (checkTimer >= Config().ActivationDelay()) {
                checkTimer = 0.0f;
                ChangeSpotEffectState(true);
            }
        }
    }
}

void HeroSpotAttackControl::ChangeSpotEffectState(bool isActivated) {
    if (isActivated == activated_) {
        return;
    }
    // The flag and the weapons change before the event goes out, so a listener already finds the
    // new state.
    activated_ = isActivated;
    ChangeWeaponsModifiers(isActivated);
    PubSubService::Publish(HeroSpotEffectStateChangedEvent(isActivated));
}

void HeroSpotAttackControl::ChangeWeaponsModifiers(bool activated) {
    const float attackSpeed = activated ? Config().AttackSpeedModifier() : 1.0f;
    const float reloadTime = activated ? Config().ReloadTimeModifier() : 1.0f;
    HeroController* const hero = parts_.heroController.Get();
    if (hero == nullptr) {
        return;
    }
    for (const engine::Ref<Weapon>& held : hero->WeaponsContainer().GetAllWeapons()) {
        if (Weapon* const weapon = held.Get()) {
            weapon->ChangeModifiers(attackSpeed, reloadTime);
        }
    }
}

} // namespace vexium
