#pragma once

namespace vexium {

// The tuning of the limbs of the boss that fights with tentacles and a tail.
struct TentaticlusGeneralSO {
    int tentacleDamage = 0;
    float knockbackForceTentacle = 0.0f;
    // Seconds the hero stays thrown back.
    float knockbackTimeTentacle = 0.0f;
    float knockbackTimeTail = 0.0f;
    float knockbackForceTail = 0.0f;
    // Seconds between two hits of the tail on a hero who stays on it.
    float tailAttackRate = 1.0f;
    int tailDamage = 0;

    int TentacleDamage() const { return tentacleDamage; }
    float KnockbackForceTentacle() const { return knockbackForceTentacle; }
    float KnockbackTimeTentacle() const { return knockbackTimeTentacle; }
    float KnockbackTimeTail() const { return knockbackTimeTail; }
    float KnockbackForceTail() const { return knockbackForceTail; }
    float TailAttackRate() const { return tailAttackRate; }
    int TailDamage() const { return tailDamage; }
};

} // namespace vexium
