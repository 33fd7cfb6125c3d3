#pragma once

#include "engine/persist/JsonValue.h"
#include "engine/tween/Ease.h"

namespace vexium {

// Billy's tuning: its charge jump, its spin and the rest between its attacks.
struct BillyBossStatsSO {
    // The jump's arc height (world units) and its easing.
    float jumpPower = 2.0f;
    engine::Ease jumpEase = engine::Ease::Linear;
    // A landing this close (x and y) to the hero hurts it.
    float damageRadius = 1.5f;
    int chargeDamage = 20;
    // Seconds of rest after a spin.
    float idleTimeAfterCharge = 1.0f;
    float knockbackForce = 8.0f;
    float knockbackDuration = 0.3f;
    // Each spin test reaches this far.
    float spinRadius = 1.6f;
    int spinDamage = 4;
    // World units per second while spinning.
    float spinSpeed = 3.0f;
    float spinKnockbackForce = 5.0f;
    float spinKnockbackDuration = 0.15f;
    // Seconds before each attack.
    float afterAttackCooldown = 2.0f;
    // A hero this close when an attack is due gets a spin; a farther one a charge jump.
    float distanceToTriggerSpin = 3.0f;

    float JumpPower() const { return jumpPower; }
    engine::Ease JumpEase() const { return jumpEase; }
    float DamageRadius() const { return damageRadius; }
    int ChargeDamage() const { return chargeDamage; }
    float IdleTimeAfterCharge() const { return idleTimeAfterCharge; }
    float KnockbackForce() const { return knockbackForce; }
    float KnockbackDuration() const { return knockbackDuration; }
    float SpinRadius() const { return spinRadius; }
    int SpinDamage() const { return spinDamage; }
    float SpinSpeed() const { return spinSpeed; }
    float SpinKnockbackForce() const { return spinKnockbackForce; }
    float SpinKnockbackDuration() const { return spinKnockbackDuration; }
    float AfterAttackCooldown() const { return afterAttackCooldown; }
    float DistanceToTriggerSpin() const { return distanceToTriggerSpin; }

    // The kind's "billy" section; every field is required. Throws std::exception for an unsound
    // section.
    static BillyBossStatsSO FromJson(const engine::JsonValue& root);
};

} // namespace vexium
