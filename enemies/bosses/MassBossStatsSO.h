#pragma once

#include "engine/persist/JsonValue.h"
#include "engine/tween/Ease.h"

namespace vexium {

// Mass's tuning: its run, its jump onto the hero and the rest after each landing, and the sizes of
// the two zones round it that set its run and its charge going.
struct MassBossStatsSO {
    // World units per second once the hero has left the run zone.
    float runSpeed = 2.5f;
    float jumpPower = 2.0f;
    engine::Ease jumpEase = engine::Ease::Linear;
    // Seconds after a landing's recovery during which no charge starts.
    float cooldownAfterCharge = 2.0f;
    // A landing this close (x and y) to the hero hurts it.
    float damageRadius = 1.6f;
    int damage = 20;
    float knockbackForce = 8.0f;
    float knockbackDuration = 0.3f;
    // The zones' radii (world units): leaving the run zone sets it running, entering the charge
    // zone sets it jumping.
    float runZoneRadius = 6.0f;
    float chargeZoneRadius = 4.0f;

    float RunSpeed() const { return runSpeed; }
    float JumpPower() const { return jumpPower; }
    engine::Ease JumpEase() const { return jumpEase; }
    float CooldownAfterCharge() const { return cooldownAfterCharge; }
    float DamageRadius() const { return damageRadius; }
    int Damage() const { return damage; }
    float KnockbackForce() const { return knockbackForce; }
    float KnockbackDuration() const { return knockbackDuration; }

    // The kind's "mass" section; every field is required. Throws std::exception for an unsound
    // section.
    static MassBossStatsSO FromJson(const engine::JsonValue& root);
};

} // namespace vexium
