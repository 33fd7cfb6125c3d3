#pragma once

namespace vexium {

// Corpo's spin, from its kind's data file.
struct CorpoEliteSettings {
    // Move speed while spinning.
    float spinSpeed = 0.0f;
    // The hero is hit within this distance of Corpo.
    float spinRange = 0.0f;
    // Seconds the hero stays knocked back, and the strength of the push.
    float spinKnockbackDuration = 0.0f;
    float spinKnockbackForce = 0.0f;
    // One hit of the spin.
    int spinDamage = 0;
    // A spin starts when the hero is this near.
    float spinTriggerDistance = 0.0f;
    // Seconds after a spin before the next can start.
    float cooldownTimer = 0.0f;
};

} // namespace vexium
