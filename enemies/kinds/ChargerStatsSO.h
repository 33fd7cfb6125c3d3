#pragma once

namespace vexium {

// The charger's dash.
struct ChargerStatsSO {
    // Strength of the dash's push and of each bounce's.
    float chargeSpeed = 0.0f;
    // Seconds after a charge before the next may start.
    float chargeCooldown = 0.0f;
    // The elite charger's push on the hero it runs into.
    float knockbackForce = 0.0f;
    float knockbackDuration = 0.0f;

    float ChargeSpeed() const { return chargeSpeed; }
    float ChargeCooldown() const { return chargeCooldown; }
    float KnockbackForce() const { return knockbackForce; }
    float KnockbackDuration() const { return knockbackDuration; }
};

} // namespace vexium
